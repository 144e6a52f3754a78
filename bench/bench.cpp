// What the player waits for: a frame of the playfield (every picture re-read from its file, as
// the game does at every redraw, then the shown window painted) against the floor it cannot go
// below, decoding the same files; and the start of a sound, from the call that plays it to its
// first samples handed to the audio device.
//
// The last two lines printed are the summary:
//   frame <us> us, decode floor <us> us, ratio <r>
//   sound start <ms> ms

#include <benchmark/benchmark.h>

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

// Milliseconds from the call that plays the sound to its first samples handed to the device.
double soundStart(SdlSound& sound, const QString& file) {
    QElapsedTimer t;
    t.start();
    sound.play(file, Sound::Mode::Background);
    while (!sound.started()) {
        if (t.elapsed() > 5000) return -1;  // no device
        QThread::yieldCurrentThread();
    }
    return t.nsecsElapsed() / 1e6;
}

// The first sound (it opens the device) and the median of the sounds after it, in ms.
std::pair<double, double> soundStarts(int sounds) {
    // The battle's strike sound, as a click on "Udri" plays it.
    const QString file = Assets(QStringLiteral(MORVELIN_SOURCE_ASSETS)).path("\\zvuk\\masa.wav");
    SdlSound sound;
    const double first = soundStart(sound, file);
    if (first < 0) return {-1, -1};
    std::vector<double> starts;
    for (int i = 0; i < sounds; ++i) {
        QThread::msleep(3 + i % 7);  // clicks do not come in step with the device
        starts.push_back(soundStart(sound, file));
    }
    return {first, median(starts)};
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
    qInstallMessageHandler(quietRaise);
    QTemporaryDir dir;
    useLargeOffscreenScreen(dir);
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    fonts::installSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto [frame, floor] = frameAgainstFloor(15, 10);
    const auto [firstSound, sound] = soundStarts(40);
    std::printf("first sound (opens the device) %.1f ms\n", firstSound);
    std::printf("frame %.0f us, decode floor %.0f us, ratio %.2f\n", frame, floor,
                floor > 0 ? frame / floor : 0.0);
    std::printf("sound start %.1f ms\n", sound);
    return 0;
}
