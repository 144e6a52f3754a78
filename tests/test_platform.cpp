#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/FolderList.h"
#include "platform/Picture.h"
#include "platform/Sound.h"
#include "platform/twips.h"
#include "support/Harness.h"

namespace {

// A window that unloads itself while it loads, as the playfield does when its redraw opens
// the winner window.
class Vanishing : public Form {
  public:
    explicit Vanishing(Env& e) : Form(e, "Vanishing", 1500, 1500, Frame::None) {}
    void Form_Load() override {
        ++loads;
        env.forms.unload<Vanishing>();
    }
    static inline int loads = 0;
};

class Plain : public Form {
  public:
    explicit Plain(Env& e) : Form(e, "Plain", 1500, 1500, Frame::None) {}
    void Form_Load() override { ++loads; }
    int loads = 0;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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

// What the program writes on stderr while it lives.
class StderrCapture {
  public:
    StderrCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    QStringList lines() {
        restore();
        QFile f(file_.fileName());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// What the screen shows at a point of a window once the updates it asked for were painted.
QColor shownAt(QWidget& window, QPoint at) {
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at);
}

}  // namespace

TEST(Forms, LoadShowHideUnload) {
    Harness h;
    Plain* w = h.forms.show<Plain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->loads, 1);
    EXPECT_EQ(h.forms.show<Plain>(), w);  // shown again: no second load
    EXPECT_EQ(w->loads, 1);
    h.forms.hide<Plain>();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(h.forms.loaded<Plain>(), w);
    h.forms.unload<Plain>();
    EXPECT_EQ(h.forms.loaded<Plain>(), nullptr);
    Plain* fresh = h.forms.load<Plain>();
    EXPECT_EQ(fresh->loads, 1);
    EXPECT_FALSE(fresh->isVisible());
}

TEST(Forms, WindowUnloadedDuringItsLoadIsNotShown) {
    Harness h;
    Vanishing::loads = 0;
    EXPECT_EQ(h.forms.show<Vanishing>(), nullptr);
    EXPECT_EQ(Vanishing::loads, 1);
    EXPECT_EQ(h.forms.loaded<Vanishing>(), nullptr);
    Harness::flush();
}

TEST(Forms, UnloadedWindowSurvivesUntilEventLoop) {
    Harness h;
    QPointer<Plain> w = h.forms.load<Plain>();
    h.forms.unload<Plain>();
    ASSERT_FALSE(w.isNull());  // a procedure of it may still be running
    w->loads = 5;
    Harness::flush();
    EXPECT_TRUE(w.isNull());
}

TEST(Forms, EndProgramClosesEverything) {
    Harness h;
    h.forms.show<Plain>();
    h.forms.endProgram();
    EXPECT_EQ(h.programEnded, 1);
    EXPECT_EQ(h.forms.loaded<Plain>(), nullptr);
}

TEST(Twips, FifteenToAPixel) {
    EXPECT_EQ(px(15240), 1016);
    EXPECT_EQ(px(-600), -40);
    EXPECT_EQ(twipsRect(600, 480, 1215, 1815), QRect(40, 32, 81, 121));
}

TEST(Assets, ResolvesBackslashPathsRegardlessOfCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("zvuk/American");
    writeFile(dir.path() + "/zvuk/American/watchthis.wav", "x");
    const Assets assets(dir.path());
    const QString want = dir.path() + "/zvuk/American/watchthis.wav";
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\WATCHTHIS.wav")), want);
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\watchthis.wav")), want);
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\missing.wav")), "");
    EXPECT_EQ(assets.file("polje.gif"), dir.path() + "\\polje.gif");
}

TEST(Picture, MissingOrBrokenFileLeavesItEmptyAndIsReportedOncePerFile) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub");
    writeFile(dir.path() + "/sub/broken.gif", "not a picture");
    QWidget parent;
    Picture p(&parent, "Image1(3)", QRect(0, 0, 50, 60));
    Picture other(&parent, "Image1(4)", QRect(0, 0, 50, 60));
    StderrCapture err;
    for (Picture* picture : {&p, &other, &p}) {
        EXPECT_FALSE(picture->load(dir.path() + "\\SUB\\missing.gif"));
        EXPECT_TRUE(picture->isBlank());
        EXPECT_FALSE(picture->load(dir.path() + "\\sub\\..\\SUB\\Broken.gif"));
        EXPECT_TRUE(picture->isBlank());
    }
    EXPECT_EQ(err.lines(),
              QStringList({"morvelin: cannot load picture " + dir.path() + "/SUB/missing.gif",
                           "morvelin: cannot load picture " + dir.path() + "/sub/broken.gif"}));
    EXPECT_EQ(p.accessibleName(), "Image1(3)");
}

TEST(Picture, OwnSizeOrStretched) {
    QTemporaryDir dir;
    QImage img(20, 30, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    ASSERT_TRUE(img.save(dir.path() + "/pic.png"));
    QWidget parent;
    Picture own(&parent, "own", QRect(10, 12, 100, 144), false);
    ASSERT_TRUE(own.load(dir.path() + "\\PIC.png"));
    EXPECT_EQ(own.geometry(), QRect(10, 12, 20, 30));
    Picture stretched(&parent, "stretched", QRect(10, 12, 100, 144), true);
    ASSERT_TRUE(stretched.load(dir.path() + "\\pic.png"));
    EXPECT_EQ(stretched.geometry(), QRect(10, 12, 100, 144));
}

// What a picture shows over a white window, including a file that changed between two loads
// into the same control, and pictures with nothing to show.
TEST(Picture, PaintsWhatItLoadedLast) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/pic.png";
    QWidget window;
    window.resize(100, 100);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    Picture stretched(&window, "stretched", QRect(0, 0, 50, 60), true);
    Picture own(&window, "own", QRect(60, 0, 40, 40), false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Each case loads its pictures one after the other into both controls, with no painting
    // in between, and then looks at the screen.
    struct Case {
        std::vector<QImage> loads;
        bool visible;
        QColor shown;
    };
    const QImage red = filled({4, 4}, Qt::red);
    const QImage green = filled({4, 4}, Qt::green);
    const QImage transparent = filled({4, 4}, Qt::transparent);
    QImage holed = filled({4, 4}, Qt::blue);
    holed.setPixelColor(0, 0, Qt::transparent);
    const Case cases[] = {
        {{red}, true, Qt::red},
        {{red}, true, Qt::red},  // read again unchanged
        {{green}, true, Qt::green},
        {{transparent}, false, Qt::white},
        {{transparent}, false, Qt::white},
        {{green}, true, Qt::green},  // the picture painted last, after nothing was shown
        {{red, green}, true, Qt::green},
        {{transparent, green}, true, Qt::green},
        {{green, transparent}, false, Qt::white},
        {{holed}, true, Qt::blue},
        {{filled({4, 4}, QColor(0, 0, 255, 0))}, false, Qt::white},
        {{red.convertToFormat(QImage::Format_RGB32)}, true, Qt::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.name().toStdString() + " after " + std::to_string(c.loads.size()));
        for (const QImage& image : c.loads) {
            ASSERT_TRUE(image.save(file));
            ASSERT_TRUE(stretched.load(dir.path() + "\\pic.png"));
            ASSERT_TRUE(own.load(dir.path() + "\\pic.png"));
        }
        EXPECT_EQ(stretched.hasVisiblePixel(), c.visible);
        EXPECT_EQ(shownAt(window, {40, 50}), c.shown);  // inside the box, outside the image
        EXPECT_EQ(shownAt(window, {63, 3}), c.shown);
        EXPECT_EQ(shownAt(window, {70, 10}), QColor(Qt::white));  // beyond the image's own size
    }
    stretched.clearPicture();
    EXPECT_EQ(shownAt(window, {40, 50}), QColor(Qt::white));
}

TEST(FolderList, ChainAndSubFoldersAndFallback) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("zvuk/american");
    QDir(dir.path()).mkpath("zvuk/gusar");
    FolderList list;
    list.setPath(dir.path() + "\\zvuk\\");
    EXPECT_EQ(list.path(), dir.path() + "/zvuk");
    ASSERT_GE(list.count(), 3);
    EXPECT_TRUE(list.item(list.count() - 2)->text().endsWith("american"));
    list.open(list.count() - 1);
    EXPECT_EQ(list.path(), dir.path() + "/zvuk/gusar");
    list.setPath(dir.path() + "/nothing/here");
    EXPECT_EQ(list.path(), dir.path());
}

// The SDL backend on the disk driver, which writes what it plays to a file in real time.
// Nothing here depends on how fast the machine is: the long sound lasts far longer than any
// stall, and the file is read after the device is closed.
class SdlDiskSound : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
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
    QTemporaryDir dir;
};

TEST_F(SdlDiskSound, WaitReturnsWhenTheSoundWasHeard) {
    {
        SdlSound sound;
        sound.play(dir.path() + "\\SHORT.wav", Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
        EXPECT_TRUE(sound.started());
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);  // on the same device
        EXPECT_FALSE(sound.playing());
    }  // closing the device flushes what it wrote
    EXPECT_GE(played(kShort), 2 * 300 * 9 / 10);
}

TEST_F(SdlDiskSound, BackgroundReturnsAtOnceAndANewSoundCutsIt) {
    {
        SdlSound sound;
        sound.play(dir.path() + "\\long.wav", Sound::Mode::Background);
        EXPECT_TRUE(sound.playing());
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_LT(played(kLong), 20000 * 9 / 10);  // cut, not waited for
    EXPECT_GE(played(kShort), 300 * 9 / 10);
}

// An idle game keeps no device open; the next sound opens one again.
TEST_F(SdlDiskSound, ASilentDeviceClosesAndTheNextSoundOpensItAgain) {
    {
        SdlSound sound(std::chrono::milliseconds(50));
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        const QDeadlineTimer ceiling(20000);
        while (sound.deviceOpen() && !ceiling.hasExpired()) QThread::msleep(10);
        EXPECT_FALSE(sound.deviceOpen());
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort), 300 * 9 / 10);  // the reopened device played it in full
}

TEST_F(SdlDiskSound, MissingOrBrokenFilePlaysNothing) {
    {
        SdlSound sound;
        sound.play(dir.path() + "\\missing.wav", Sound::Mode::Wait);
        sound.play(dir.path() + "\\bad.wav", Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_FALSE(QFile::exists(output()));  // no device was opened
}

// The sound server restarted, say: the next sound tries again, and only the first failure of the
// run is reported.
TEST_F(SdlDiskSound, ADeviceThatCannotBeOpenedAgainIsTriedAgainAtTheNextSound) {
    const QString later = dir.path() + "/later/out.raw";
    StderrCapture err;
    {
        SdlSound sound(std::chrono::milliseconds(50));
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        const QDeadlineTimer ceiling(20000);
        while (sound.deviceOpen() && !ceiling.hasExpired()) QThread::msleep(10);
        ASSERT_FALSE(sound.deviceOpen());

        writeTo(later);  // a folder that is not there yet: the device cannot be opened
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Background);
        EXPECT_FALSE(sound.playing());
        EXPECT_FALSE(sound.deviceOpen());

        ASSERT_TRUE(QDir(dir.path()).mkdir("later"));
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort, later), 300 * 9 / 10);
    EXPECT_EQ(err.lines().filter("no sound").size(), 1);
}

// No audio driver at all: the game plays on in silence and says so once.
TEST_F(SdlDiskSound, WithNoAudioAtAllTheGameIsSilentAndSaysSoOnce) {
    qputenv("SDL_AUDIODRIVER", "none-on-this-machine");
    StderrCapture err;
    {
        SdlSound sound;
        for (int i = 0; i < 3; ++i) sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        EXPECT_FALSE(sound.deviceOpen());
    }
    EXPECT_EQ(err.lines().filter("no sound").size(), 1);
}

// The driver drops a device whose output fails; the next sound plays on a new one.
TEST_F(SdlDiskSound, ADeviceTheDriverDroppedIsReplacedAtTheNextSound) {
    {
        SdlSound sound;
        writeTo("/dev/full");
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        writeTo(output());
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort), 300 * 9 / 10);
}

// Closing a device can take a sound server a second or two. A sound meanwhile starts at once on
// a device of its own: here the closing one takes two seconds to end.
TEST_F(SdlDiskSound, ASoundWhileADeviceClosesDoesNotWaitForTheClose) {
    writeFile(dir.path() + "/blip.wav", wav(1, kLong));
    const QString second = dir.path() + "/second.raw";
    {
        SdlSound sound(std::chrono::milliseconds(50));
        qputenv("SDL_DISKAUDIODELAY", "2000");  // each buffer of this device takes two seconds
        sound.play(dir.path() + "\\blip.wav", Sound::Mode::Wait);
        const QDeadlineTimer ceiling(20000);
        while (sound.closing() == 0 && !ceiling.hasExpired()) QThread::msleep(5);
        ASSERT_EQ(sound.closing(), 1);

        qunsetenv("SDL_DISKAUDIODELAY");
        writeTo(second);
        sound.play(dir.path() + "\\short.wav", Sound::Mode::Background);
        EXPECT_TRUE(sound.deviceOpen());
        EXPECT_EQ(sound.closing(), 1);  // play() returned with the old device still closing
        const QDeadlineTimer heard(20000);
        while (sound.playing() && !heard.hasExpired()) QThread::msleep(5);
        EXPECT_TRUE(sound.started());
        EXPECT_FALSE(sound.playing());
    }
    EXPECT_GE(played(kShort, second), 300 * 9 / 10);
}

// SIGINT and SIGTERM end the program as they end any program that does not catch them.
TEST_F(SdlDiskSound, SoundLeavesTheTerminationSignalsAlone) {
    SdlSound sound;
    sound.play(dir.path() + "\\short.wav", Sound::Mode::Background);
    ASSERT_TRUE(sound.playing());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}
