#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "FourSeats.h"
#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "state/Module1.h"

// Dialogs that record every message and answer questions from a queue. A question the test
// did not prepare an answer for fails the test. onMessage, when set, runs while a message is
// shown, as the user's input would while the box is open.
class ScriptedDialogs : public Dialogs {
  public:
    void message(const QString& text) override {
        messages.push_back(text);
        if (onMessage) onMessage(text);
    }
    QString ask(const QString& prompt) override {
        prompts.push_back(prompt);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << prompt.toStdString();
            return QString();
        }
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<QString> messages;
    std::vector<QString> prompts;
    std::deque<QString> answers;
    std::function<void(const QString&)> onMessage;
};

// A generator that gives the fractions a test queued. Running dry fails the test, and so
// does a fraction left unused when the harness ends.
class ScriptedRandom : public Random {
  public:
    void reseedFromClock() override {
        ++reseeds;
        reseededAfter.push_back(drawn);
    }
    double fraction() override {
        if (fractions.empty()) {
            ADD_FAILURE() << "random generator ran dry";
            return 0.0;
        }
        ++drawn;
        const double f = fractions.front();
        fractions.pop_front();
        return f;
    }
    // Queues the fraction that makes draw(k) give value (1..k).
    void willDraw(int k, int value) { fractions.push_back((value - 1 + 0.5) / k); }
    // Queues the fraction that makes int(fraction * k) give value (0..k-1).
    void willDrawFromZero(int k, int value) { fractions.push_back((value + 0.5) / k); }
    std::deque<double> fractions;
    int reseeds = 0;
    int drawn = 0;                   // fractions taken so far
    std::vector<int> reseededAfter;  // for each reseed, how many fractions came before it
};

// Records every sound asked for.
class RecordingSound : public Sound {
  public:
    void play(const QString& gamePath, Mode mode) override { played.emplace_back(gamePath, mode); }
    std::vector<std::pair<QString, Mode>> played;
};

// The shared state and scripted platform services, wired together as the program wires the
// real ones. The program folder is the source tree's assets/ folder.
struct Harness {
    Harness() : assets(QStringLiteral(MORVELIN_SOURCE_ASSETS)) {
        forms.setEnv(&env);
        forms.onEnd = [this] { ++programEnded; };
    }
    ~Harness() {
        forms.unloadAll();
        flush();
        EXPECT_TRUE(random.fractions.empty())
            << random.fractions.size() << " queued draws were never used";
    }
    // Deletes windows that were unloaded, as the event loop would.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Four created seats with names, portraits and a theme, in their starting places.
    void createFourSeats() { seatFourPlayers(s, assets.folder() + "/zvuk/american"); }

    Module1 s;
    Forms forms;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    ScriptedRandom random;
    Assets assets;
    Env env{s, forms, dialogs, sound, random, assets};
    int programEnded = 0;
};
