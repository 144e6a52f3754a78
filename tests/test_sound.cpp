// The SDL sound layer for real, on SDL's disk driver, which writes what it plays to a file in
// real time. A sound server that is slow, hung or broken is played by a table of SDL functions
// whose device opens take as long as the test says, or fail.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/SdlAudio.h"
#include "platform/Sound.h"
#include "platform/Wav.h"
#include "support/Files.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A mono 16-bit WAV of the given length of a square wave between -amplitude and amplitude.
QByteArray wav(int milliseconds, qint16 amplitude = 8000, int rate = 8000) {
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 v = (i / 20) % 2 ? amplitude : qint16(-amplitude);
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    QByteArray out;
    auto u32 = [&](quint32 v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out.append("RIFF");
    u32(36 + data.size());
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(data.size());
    out.append(data);
    return out;
}

// The SDL functions with a sound server in front of the device: each open waits the given time,
// then fails when the server refuses streams. The state is the program's, for a sound thread
// may outlive the test that started it.
struct Server {
    static inline std::atomic<int> openTakes{0};  // milliseconds
    static inline std::atomic<bool> refuses{false};
    static inline std::mutex mutex;
    static inline std::vector<Clock::time_point> opens;

    static void reset() {
        openTakes = 0;
        refuses = false;
        std::lock_guard lock(mutex);
        opens.clear();
    }
    static std::vector<Clock::time_point> opened() {
        std::lock_guard lock(mutex);
        return opens;
    }
    static SDL_AudioDeviceID SDLCALL open(const char* name, int capture, const SDL_AudioSpec* want,
                                          SDL_AudioSpec* got, int changes) {
        {
            std::lock_guard lock(mutex);
            opens.push_back(Clock::now());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(openTakes.load()));
        if (refuses) return 0;
        return loadSdlAudio()->OpenAudioDevice(name, capture, want, got, changes);
    }
    static const SdlAudio* api() {
        static const SdlAudio table = [] {
            SdlAudio t = *loadSdlAudio();
            t.OpenAudioDevice = &open;
            return t;
        }();
        return &table;
    }
    static SdlSound::Options options() {
        SdlSound::Options o;
        o.load = &api;
        return o;
    }
};

double msSince(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

// Milliseconds the call to play() took.
double timedPlay(SdlSound& sound, const QString& file, Sound::Mode mode) {
    QElapsedTimer t;
    t.start();
    sound.play(file, mode);
    return msSince(t);
}

// Waits until the last sound was heard or dropped.
void settle(const SdlSound& sound) {
    const QDeadlineTimer ceiling(20000);
    while (sound.playing() && !ceiling.hasExpired()) QThread::msleep(5);
}

class SdlDiskSound : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(loadSdlAudio(), nullptr);
        Server::reset();
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output()));
        writeFile(dir.path() + "/long.wav", wav(20000, kLong));
        writeFile(dir.path() + "/short.wav", wav(300, kShort));
        writeFile(dir.path() + "/bad.wav", "RIFF nonsense");
    }
    void TearDown() override {
        qunsetenv("SDL_DISKAUDIOFILE");
        qunsetenv("SDL_DISKAUDIODELAY");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    QString output() const { return dir.path() + "/out.raw"; }
    QString file(const char* name) const { return dir.path() + "\\" + name; }
    // The file the devices opened from now on write to.
    void writeTo(const QString& file) { qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file)); }
    // Milliseconds of the square wave of this amplitude in what the device played.
    int played(qint16 amplitude, const QString& file = {}) const {
        QFile f(file.isEmpty() ? output() : file);
        if (!f.open(QIODevice::ReadOnly)) return 0;
        const QByteArray bytes = f.readAll();
        const auto* v = reinterpret_cast<const qint16*>(bytes.constData());
        const auto n = bytes.size() / 2;
        return int(std::count_if(v, v + n, [&](qint16 s) { return std::abs(s) == amplitude; }) / 8);
    }
    static constexpr qint16 kLong = 8000;
    static constexpr qint16 kShort = 4000;
    static constexpr int kShortMs = 300;
    QTemporaryDir dir;
};

TEST_F(SdlDiskSound, WaitReturnsWhenTheSoundWasHeard) {
    {
        SdlSound sound;
        sound.play(file("SHORT.wav"), Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
        EXPECT_TRUE(sound.started());
        sound.play(file("short.wav"), Sound::Mode::Wait);  // on the same device
        EXPECT_FALSE(sound.playing());
    }  // closing the device flushes what it wrote
    EXPECT_GE(played(kShort), 2 * kShortMs * 9 / 10);
}

TEST_F(SdlDiskSound, BackgroundReturnsAtOnceAndANewSoundCutsIt) {
    {
        SdlSound sound;
        sound.play(file("long.wav"), Sound::Mode::Background);
        EXPECT_TRUE(sound.playing());
        const QDeadlineTimer ceiling(20000);
        while (!sound.started() && !ceiling.hasExpired()) QThread::msleep(5);
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_LT(played(kLong), 20000 * 9 / 10);  // cut, not waited for
    EXPECT_GE(played(kShort), kShortMs * 9 / 10);
}

// An idle game keeps no device open; the next sound opens one again.
TEST_F(SdlDiskSound, ASilentDeviceClosesAndTheNextSoundOpensItAgain) {
    {
        SdlSound::Options options;
        options.closeWhenSilentFor = 50ms;
        SdlSound sound(options);
        sound.play(file("short.wav"), Sound::Mode::Wait);
        const QDeadlineTimer ceiling(20000);
        while (sound.deviceOpen() && !ceiling.hasExpired()) QThread::msleep(10);
        EXPECT_FALSE(sound.deviceOpen());
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort), kShortMs * 9 / 10);  // the reopened device played it in full
}

TEST_F(SdlDiskSound, MissingOrBrokenFilePlaysNothing) {
    {
        SdlSound sound;
        sound.play(file("missing.wav"), Sound::Mode::Wait);
        sound.play(file("bad.wav"), Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_FALSE(QFile::exists(output()));  // no device was opened
}

// The sound server stalls on every new stream: no call to play() waits for it. A sound whose
// device opens more than a second after it was asked for is dropped, and a Wait play gives up a
// second after its sound's length. The device is used once it is open.
TEST_F(SdlDiskSound, NoPlayWaitsForASlowServer) {
    Server::openTakes = 2500;
    {
        SdlSound sound(Server::options());
        EXPECT_LT(timedPlay(sound, file("short.wav"), Sound::Mode::Background), 200);
        EXPECT_TRUE(sound.playing());
        EXPECT_LT(timedPlay(sound, file("short.wav"), Sound::Mode::Wait), kShortMs + 1000 + 700);
        EXPECT_FALSE(sound.started());

        settle(sound);  // the device opened after two and a half seconds, too late for the sound
        EXPECT_FALSE(sound.started());
        EXPECT_TRUE(sound.deviceOpen());
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_EQ(Server::opened().size(), 1u);
    const int heard = played(kShort);
    EXPECT_GE(heard, kShortMs * 9 / 10);
    EXPECT_LT(heard, 2 * kShortMs * 9 / 10);  // the late sounds were not played
}

// A sound asked for while its device opens starts once the device is open.
TEST_F(SdlDiskSound, ASoundStartsWhenItsDeviceOpens) {
    Server::openTakes = 300;
    {
        SdlSound sound(Server::options());
        // heard, not given up on
        EXPECT_GE(timedPlay(sound, file("short.wav"), Sound::Mode::Wait), 300 + kShortMs * 9 / 10);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort), kShortMs * 9 / 10);
}

// A server that refuses every stream is asked again less and less often, and says why once.
TEST_F(SdlDiskSound, FailedOpensAreTriedLessAndLessOften) {
    Server::refuses = true;
    StderrCapture err;
    {
        SdlSound::Options options = Server::options();
        options.firstRetry = 100ms;
        options.lastRetry = 400ms;
        SdlSound sound(options);
        QElapsedTimer t;
        t.start();
        double slowest = 0;
        while (t.elapsed() < 2000) {  // a sound every 10 ms for two seconds
            slowest =
                std::max(slowest, timedPlay(sound, file("short.wav"), Sound::Mode::Background));
            QThread::msleep(10);
        }
        EXPECT_LT(slowest, 200);
        settle(sound);
        EXPECT_FALSE(sound.deviceOpen());
    }
    // Tried at 0 ms, then no sooner than 100, 300, 700, 1100, 1500 and 1900 ms.
    const auto opens = Server::opened();
    ASSERT_GE(opens.size(), 4u);
    EXPECT_LE(opens.size(), 7u);
    for (std::size_t i = 1; i < opens.size(); ++i) {
        const auto waited = opens[i] - opens[i - 1];
        EXPECT_GE(waited, std::min(100ms * (1 << (i - 1)), 400ms)) << "try " << i;
    }
    EXPECT_EQ(err.lines().filter("no sound").size(), 1);
}

// After a failed open the next sound in the wait plays nothing; the first one after it opens the
// device, which plays.
TEST_F(SdlDiskSound, ADeviceThatCannotBeOpenedIsTriedAgainLater) {
    const QString later = dir.path() + "/later/out.raw";
    writeTo(later);  // a folder that is not there yet: the device cannot be opened
    StderrCapture err;
    {
        SdlSound::Options options;
        options.firstRetry = 500ms;
        SdlSound sound(options);
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_FALSE(sound.started());
        ASSERT_TRUE(QDir(dir.path()).mkdir("later"));
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_FALSE(sound.started());  // not tried: too soon after the failure
        QThread::msleep(600);
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort, later), kShortMs * 9 / 10);
    EXPECT_LT(played(kShort, later), 2 * kShortMs * 9 / 10);
    EXPECT_EQ(err.lines().filter("no sound").size(), 1);
}

// No audio driver at all: the game plays on in silence and says so once.
TEST_F(SdlDiskSound, WithNoAudioAtAllTheGameIsSilentAndSaysSoOnce) {
    qputenv("SDL_AUDIODRIVER", "none-on-this-machine");
    StderrCapture err;
    {
        SdlSound sound;
        for (int i = 0; i < 3; ++i) sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_FALSE(sound.deviceOpen());
    }
    EXPECT_EQ(err.lines().filter("no sound").size(), 1);
}

// The driver drops a device whose output fails, as when the sound server restarts; the next sound
// opens a new one at once, however long failed opens would wait.
TEST_F(SdlDiskSound, ADeviceTheDriverDroppedIsReplacedAtTheNextSound) {
    {
        SdlSound::Options options;
        options.firstRetry = 1h;
        SdlSound sound(options);
        writeTo("/dev/full");
        sound.play(file("short.wav"), Sound::Mode::Wait);
        writeTo(output());
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort), kShortMs * 9 / 10);
}

// Closing a device can take a sound server a second or two. A sound meanwhile starts at once on
// a device of its own: here the closing one takes two seconds to end.
TEST_F(SdlDiskSound, ASoundWhileADeviceClosesDoesNotWaitForTheClose) {
    writeFile(dir.path() + "/blip.wav", wav(1, kLong));
    const QString second = dir.path() + "/second.raw";
    {
        SdlSound::Options options;
        options.closeWhenSilentFor = 50ms;
        SdlSound sound(options);
        qputenv("SDL_DISKAUDIODELAY", "2000");  // each buffer of this device takes two seconds
        sound.play(file("blip.wav"), Sound::Mode::Background);
        const QDeadlineTimer ceiling(20000);
        while (sound.closing() == 0 && !ceiling.hasExpired()) QThread::msleep(5);
        ASSERT_EQ(sound.closing(), 1);

        qunsetenv("SDL_DISKAUDIODELAY");
        writeTo(second);
        sound.play(file("short.wav"), Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
        EXPECT_EQ(sound.closing(), 1);  // heard while the old device was still closing
        while (sound.closing() > 0 && !ceiling.hasExpired()) QThread::msleep(5);
    }  // the end closes the new device, writing out what it played
    EXPECT_GE(played(kShort, second), kShortMs * 9 / 10);
}

// Ending the program waits for a hung sound server about a second, no more.
TEST_F(SdlDiskSound, EndingDoesNotWaitForAHungServer) {
    Server::openTakes = 5000;
    QElapsedTimer t;
    {
        SdlSound sound(Server::options());
        sound.play(file("short.wav"), Sound::Mode::Background);
        QThread::msleep(100);  // the device is opening
        t.start();
    }
    EXPECT_LT(msSince(t), 1500);
}

// SIGINT and SIGTERM end the program as they end any program that does not catch them.
TEST_F(SdlDiskSound, SoundLeavesTheTerminationSignalsAlone) {
    SdlSound sound;
    sound.play(file("short.wav"), Sound::Mode::Background);
    const QDeadlineTimer ceiling(20000);
    while (!sound.started() && !ceiling.hasExpired()) QThread::msleep(5);
    ASSERT_TRUE(sound.started());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

// The length a Wait play is bounded by comes from the file's header alone.
TEST(Wav, LengthFromTheHeader) {
    const QByteArray sound = wav(500);  // 16000 bytes a second
    QByteArray withList = sound;
    withList.insert(12, QByteArray("LIST\x03\0\0\0abc\0", 12));  // an odd chunk, padded
    struct Case {
        const char* what;
        QByteArray file;
        std::optional<std::chrono::milliseconds> length;
    } cases[] = {
        {"a plain WAV", sound, 500ms},
        {"a chunk before the format", withList, 500ms},
        {"cut short", sound.left(44 + 3200), 200ms},
        {"no data chunk", sound.left(36), std::nullopt},
        {"not RIFF", "RIFX" + sound.mid(4), std::nullopt},
        {"no WAVE", sound.left(8) + "AVI " + sound.mid(12), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Wav::length(c.file), c.length) << c.what;
}

}  // namespace
