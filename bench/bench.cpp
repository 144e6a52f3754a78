// What the player waits for: a frame of the playfield (every picture re-read from its file, as
// the game does at every redraw, then the shown window painted) against the floor it cannot go
// below, decoding the same files; and the start of a sound, from the call that plays it to its
// first samples handed to the audio device: in a quick run of sounds, and after the gaps of
// silence a game leaves between sounds, up to several seconds.
//
// The sound is measured on the SDL driver SDL_AUDIODRIVER names, the dummy driver when unset,
// together with the longest call to play() and the time the sound layer takes to end.
// --sound measures only the sound. --gaps=<s,s,...> replaces the silences before the sounds,
// --idle=<s> the silence after the last one over which the program's processor time is
// measured (10 s), --close-after=<s> how long a silent device stays open (the game's own limit).
//
// The last two lines printed are the summary:
//   frame <us> us, decode floor <us> us, ratio <r>
//   sound start <ms> ms

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "playfield/Form1.h"
#include "playfield/rules.h"
#include "state/Equipment.h"
#include "state/Module1.h"
#include "tests/support/FourSeats.h"

namespace {

class Silence : public Sound {
  public:
    void play(const QString&, Mode) override {}
};

// Four seats in their starting places and equipment on a track of every field type; nobody
// is winning and nobody is held by the inquisition, so a redraw shows no message.
struct Game {
    Game() : assets(QStringLiteral(MORVELIN_SOURCE_ASSETS)) {
        forms.setEnv(&env);
        seatFourPlayers(s, QString());
        s.novaIgra = 0;
        for (int field = 1; field < 30; ++field)
            s.tipPolja[field] = playfield::fieldType(field % 8 + 1);
    }
    ~Game() {
        forms.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The files one redraw of this state reads, one entry per picture load.
    QStringList redrawFiles() const {
        QStringList files;
        files << assets.file("polje.gif");
        for (int field = 0; field < 30; ++field) {
            if (const char* tile = playfield::tilePicture(s.tipPolja[field]))
                files << assets.file(tile);
            for (int overlay = 0; overlay < 3; ++overlay) files << assets.file("providno.gif");
        }
        for (int seat = 0; seat < 4; ++seat) {
            files << assets.file(equipment::bodyPicture(s.oklop[seat]));
            if (const char* shield = equipment::shieldPicture(s.stit[seat]))
                files << assets.file(shield);
            files << assets.path(s.lice[seat].toText());
            files << assets.file(s.oruzje[seat].toText() + ".gif");
        }
        for (QString& f : files) f = Assets::resolve(f);
        return files;
    }

    Module1 s;
    Forms forms;
    QtDialogs dialogs;
    Silence sound;
    ClockRandom random;
    Assets assets;
    Env env{s, forms, dialogs, sound, random, assets};
};

// Counts the paint events the widgets of a window receive.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// The shown playfield, redrawn and painted as the screen would after a redraw.
class ShownPlayfield {
  public:
    ShownPlayfield() : window_(game_.forms.show<Form1>()) {
        if (window_) QApplication::processEvents();  // the first showing
    }
    bool ok() const { return window_ != nullptr; }
    void frame() {
        window_->Form_Load();
        QApplication::processEvents();  // the update requests the redraw posted
    }
    // The number of paint events one frame delivers.
    int paintsPerFrame() {
        PaintCounter counter;
        qApp->installEventFilter(&counter);
        frame();
        qApp->removeEventFilter(&counter);
        return counter.paints;
    }

  private:
    Game game_;
    Form1* window_;
};

void decode(const QStringList& files) {
    for (const QString& file : files) {
        QImageReader reader(file);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image);
    }
}

void BM_Frame(benchmark::State& state) {
    ShownPlayfield playfield;
    if (!playfield.ok()) {
        state.SkipWithError("the playfield did not show");
        return;
    }
    for (auto _ : state) playfield.frame();
    state.counters["paints"] = playfield.paintsPerFrame();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The redraw alone, on a window that is never shown or painted.
void BM_HiddenRedraw(benchmark::State& state) {
    Game game;
    Form1* w = game.forms.load<Form1>();
    if (!w) {
        state.SkipWithError("the playfield did not load");
        return;
    }
    for (auto _ : state) w->Form_Load();
}
BENCHMARK(BM_HiddenRedraw)->Unit(benchmark::kMicrosecond);

void BM_DecodeFloor(benchmark::State& state) {
    const QStringList files = Game().redrawFiles();
    for (auto _ : state) decode(files);
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeFloor)->Unit(benchmark::kMicrosecond);

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Frames and decodes in turn, so that a change of the machine's speed touches both alike.
// Gives the medians in microseconds.
std::pair<double, double> frameAgainstFloor(int rounds, int perRound) {
    ShownPlayfield playfield;
    if (!playfield.ok()) return {0, 0};
    const QStringList files = Game().redrawFiles();
    for (int i = 0; i < perRound; ++i) {  // warm up
        playfield.frame();
        decode(files);
    }
    std::vector<double> frames, floors;
    QElapsedTimer t;
    for (int round = 0; round < rounds; ++round) {
        t.start();
        for (int i = 0; i < perRound; ++i) playfield.frame();
        frames.push_back(t.nsecsElapsed() / 1e3 / perRound);
        t.start();
        for (int i = 0; i < perRound; ++i) decode(files);
        floors.push_back(t.nsecsElapsed() / 1e3 / perRound);
    }
    return {median(frames), median(floors)};
}

// The longest a call to play() in the background took, and how many calls there were.
struct PlayCalls {
    double slowest = 0;
    int count = 0;
} playCalls;

void timedPlay(SdlSound& sound, const QString& file) {
    QElapsedTimer t;
    t.start();
    sound.play(file, Sound::Mode::Background);
    playCalls.slowest = std::max(playCalls.slowest, t.nsecsElapsed() / 1e6);
    ++playCalls.count;
}

// Milliseconds from the call that plays the sound to its first samples handed to the device;
// -1 when it did not start: a sound that cannot start within a second is dropped.
double soundStart(SdlSound& sound, const QString& file) {
    QElapsedTimer t;
    t.start();
    timedPlay(sound, file);
    while (!sound.started()) {
        if (!sound.playing() || t.elapsed() > 2000) return -1;
        QThread::yieldCurrentThread();
    }
    return t.nsecsElapsed() / 1e6;
}

// The battle's strike sound, as a click on "Udri" plays it.
QString strikeSound() {
    return Assets(QStringLiteral(MORVELIN_SOURCE_ASSETS)).path("\\zvuk\\masa.wav");
}

// The median start of a quick run of sounds on an open device, in ms.
double soundStarts(SdlSound& sound, int sounds) {
    const QString file = strikeSound();
    std::vector<double> starts;
    for (int i = 0; i < sounds; ++i) {
        QThread::msleep(3 + i % 7);  // clicks do not come in step with the device
        starts.push_back(soundStart(sound, file));
    }
    return median(starts);
}

// Waits until the last sound has been heard to its end.
void waitHeard(const SdlSound& sound) {
    QElapsedTimer t;
    t.start();
    while (sound.playing() && t.elapsed() < 10000) QThread::msleep(2);
}

// Sounds after the silences a game leaves: a strike after a message box, a find after a roll,
// a taunt after a player stopped to think. Each gap is silence, counted from the end of the
// sound before.
void soundsAtGaps(SdlSound& sound, const std::vector<double>& gaps) {
    const QString file = strikeSound();
    std::vector<double> starts;
    for (double gap : gaps) {
        waitHeard(sound);
        QThread::msleep(static_cast<unsigned long>(gap * 1000));
        const double ms = soundStart(sound, file);
        if (ms < 0)
            std::printf("after %.1f s of silence: did not start\n", gap);
        else
            std::printf("after %.1f s of silence: %.1f ms\n", gap, ms);
        if (ms >= 0) starts.push_back(ms);
    }
    const auto late =
        std::count_if(starts.begin(), starts.end(), [](double ms) { return ms > 20; });
    std::printf(
        "sounds after silences of up to %.1f s: %zu, %zu did not start, %ld started over 20 ms, "
        "slowest %.1f ms\n",
        *std::max_element(gaps.begin(), gaps.end()), starts.size(), gaps.size() - starts.size(),
        long(late), starts.empty() ? 0.0 : *std::max_element(starts.begin(), starts.end()));
}

// The processor time the whole program takes while silent for the given seconds.
double silentCpuPercent(int seconds) {
    const auto cpu = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto us = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
        return us(usage.ru_utime) + us(usage.ru_stime);
    };
    const double before = cpu();
    QElapsedTimer t;
    t.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    return 100 * (cpu() - before) / (t.nsecsElapsed() / 1e3);
}

struct SoundOptions {
    // Mixed, so that no silence follows one of its kind.
    std::vector<double> gaps{0.4, 3.1, 1.0, 4.5, 0.6, 3.3, 2.0, 6.5, 0.5, 9.0,
                             1.5, 3.2, 0.8, 5.0, 2.5, 4.0, 0.3, 7.0, 1.2, 3.0};
    int idleSeconds = 10;
    double closeAfter = 0;  // the player's own limit when 0
};

void measureSound(const SoundOptions& options, double& firstSound, double& start) {
    std::optional<SdlSound> sound;
    SdlSound::Options player;
    if (options.closeAfter > 0)
        player.closeWhenSilentFor =
            std::chrono::milliseconds(static_cast<int>(options.closeAfter * 1000));
    sound.emplace(player);
    firstSound = soundStart(*sound, strikeSound());
    if (firstSound < 0)
        std::printf("first sound (opens the device) did not start\n");
    else
        std::printf("first sound (opens the device) %.1f ms\n", firstSound);

    // "masa.wav" as the winner window plays it, at once: the program waits until it has been
    // heard, or until the sound layer gives up on it.
    QElapsedTimer wait;
    wait.start();
    sound->play(strikeSound(), Sound::Mode::Wait);
    std::printf("a Wait play of masa.wav returned in %.0f ms\n", wait.nsecsElapsed() / 1e6);

    start = firstSound < 0 ? -1 : soundStarts(*sound, 40);
    if (!options.gaps.empty()) soundsAtGaps(*sound, options.gaps);
    if (options.idleSeconds > 0 && firstSound >= 0) {
        waitHeard(*sound);
        std::printf("silent for %d s after a sound: %.3f %% of a core\n", options.idleSeconds,
                    silentCpuPercent(options.idleSeconds));
    }
    std::printf("background play() calls: %d, slowest %.1f ms\n", playCalls.count,
                playCalls.slowest);
    QElapsedTimer t;
    t.start();
    sound.reset();
    std::printf("sound ended at the end of the program in %.1f ms\n", t.nsecsElapsed() / 1e6);
}

// The offscreen platform with a screen as large as a common monitor, so that the maximised
// playfield is painted whole.
void useLargeOffscreenScreen(const QTemporaryDir& dir) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const QString config = dir.path() + "/screen.json";
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// The offscreen platform cannot raise windows; the windows raise themselves when shown.
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support raise()")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    bool soundOnly = false;
    SoundOptions soundOptions;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sound")
            soundOnly = true;
        else if (arg.rfind("--idle=", 0) == 0)
            soundOptions.idleSeconds = std::atoi(arg.c_str() + 7);
        else if (arg.rfind("--close-after=", 0) == 0)
            soundOptions.closeAfter = std::atof(arg.c_str() + 14);
        else if (arg.rfind("--gaps=", 0) == 0) {
            soundOptions.gaps.clear();
            for (const QString& gap :
                 QString::fromStdString(arg.substr(7)).split(',', Qt::SkipEmptyParts))
                soundOptions.gaps.push_back(gap.toDouble());
        } else
            args.push_back(argv[i]);
    }
    argc = static_cast<int>(args.size());
    argv = args.data();

    qInstallMessageHandler(quietRaise);
    QTemporaryDir dir;
    useLargeOffscreenScreen(dir);
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    fonts::installSubstitutions();
    std::pair<double, double> frame{0, 0};
    if (!soundOnly) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        frame = frameAgainstFloor(15, 10);
    }
    double firstSound = 0, sound = 0;
    measureSound(soundOptions, firstSound, sound);
    if (!soundOnly)
        std::printf("frame %.0f us, decode floor %.0f us, ratio %.2f\n", frame.first, frame.second,
                    frame.second > 0 ? frame.first / frame.second : 0.0);
    std::printf("sound start %.1f ms\n", sound);
    return 0;
}
