// The playfield's redraw against the floor it cannot go below: decoding the same picture
// files, since the game reads every picture from its file at every redraw.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <cstdio>
#include <map>
#include <string>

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

void BM_Redraw(benchmark::State& state) {
    Game game;
    Form1* w = game.forms.load<Form1>();
    if (!w) {
        state.SkipWithError("the playfield did not load");
        return;
    }
    for (auto _ : state) w->Form_Load();
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

void BM_DecodeFloor(benchmark::State& state) {
    const QStringList files = Game().redrawFiles();
    for (auto _ : state) {
        for (const QString& file : files) {
            QImageReader reader(file);
            QImage image = reader.read();
            benchmark::DoNotOptimize(image);
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeFloor)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps the mean time per iteration of every benchmark.
class MeanReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            auto& [sum, count] = means[run.run_name.function_name];
            sum += run.GetAdjustedRealTime();
            ++count;
        }
    }
    double mean(const std::string& name) const {
        auto it = means.find(name);
        return it == means.end() || it->second.second == 0 ? 0.0
                                                           : it->second.first / it->second.second;
    }
    std::map<std::string, std::pair<double, int>> means;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::installSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MeanReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double redraw = reporter.mean("BM_Redraw");
    const double floor = reporter.mean("BM_DecodeFloor");
    if (redraw > 0 && floor > 0)
        std::printf("redraw %.1f us, decode floor %.1f us, ratio %.2f (target 1.5 or less)\n",
                    redraw, floor, redraw / floor);
    return 0;
}
