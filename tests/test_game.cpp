// Whole games driven through the real windows with scripted dialogs, dice and sound.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "battle/borba.h"
#include "events/Nagrade.h"
#include "events/inventar.h"
#include "events/opasnost.h"
#include "playfield/Form1.h"
#include "shell/Form2.h"
#include "shell/Kreiranje.h"
#include "shell/pobeda.h"
#include "support/Click.h"
#include "support/Harness.h"
#include "support/Typed.h"

namespace {

// A game set up through the title and creation windows: four players, every field plain
// unless a test says otherwise.
struct Game : Harness {
    Form2* title = nullptr;
    Kreiranje* creation = nullptr;

    void setUpThroughWindows() {
        title = forms.show<Form2>();
        click(title->Command1);  // START
        creation = forms.loaded<Kreiranje>();
        const char* names[] = {"Ana", "Boris", "Cica"};
        for (const char* name : names) {
            creation->Text1->setText(name);
            click(creation->Command4);  // SLEDECI
        }
        creation->Text1->setText("Deki");
        for (int field = 1; field < 30; ++field) random.willDraw(8, 1);  // all plain
        click(creation->Command3);                                       // START
    }

    Form1* playfield() const { return forms.loaded<Form1>(); }

    // The player on turn rolls the die.
    void roll(int value) {
        random.willDraw(6, value);
        click(playfield()->Command1);
    }
};

// How a player acts on a window: a click on a control, or the window's close box.
enum class Press { Click, CloseBox };

void press(QWidget* target, Press how) {
    if (how == Press::Click)
        QTest::mouseClick(target, Qt::LeftButton);
    else
        target->close();
}

// Two presses that reach the program before it handles the first, as a burst of clicks does
// when the program is slow.
void pressTwiceQueued(QWidget* target, Press how) {
    const QPointF at = QRectF(target->rect()).center();
    for (int i = 0; i < 2; ++i) {
        if (how == Press::CloseBox) {
            QCoreApplication::postEvent(target, new QCloseEvent);
            continue;
        }
        QCoreApplication::postEvent(
            target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    QCoreApplication::sendPostedEvents();
}

// Windows whose action hands the turn over, each opened by Ana's roll; gives what to press.
QWidget* openDanger(Game& g) {
    g.s.tipPolja[3] = kOpasnost;
    g.random.willDraw(6, 3);          // the roll
    g.random.willDraw(5, 2);          // armour falls apart
    g.random.willDrawFromZero(1, 0);  // theft amount
    click(g.playfield()->Command1);
    return g.forms.loaded<opasnost>()->Command1;
}
Nagrade* openFind(Game& g) {
    g.s.tipPolja[3] = kNagrada;
    g.random.willDraw(6, 3);   // the roll
    g.random.willDraw(11, 5);  // treasure
    click(g.playfield()->Command1);
    return g.forms.loaded<Nagrade>();
}
borba* openDuel(Game& g) {
    g.random.willDraw(6, 1);   // Ana 0 -> 1, where Boris stands
    g.random.willDraw(15, 4);  // background
    click(g.playfield()->Command1);
    return g.forms.loaded<borba>();
}
// Ana's strike that wins the duel against Boris with one health left.
void queueWinningStrike(Game& g) {
    g.s.zdravlje[1] = 1;
    g.random.willDraw(3, 2);          // attack sound
    g.random.willDraw(6, 6);          // attack
    g.random.willDraw(6, 1);          // defence
    g.random.willDraw(6, 1);          // red shield roll
    g.random.willDrawFromZero(3, 2);  // damage
    g.random.willDraw(10, 7);         // taunt
    g.random.willDraw(5, 1);          // hit sound
    g.dialogs.answers = {"ne", "ne", "ne"};
}

struct HandOverRoad {
    const char* name;
    Press how;
    QWidget* (*open)(Game&);
};
const HandOverRoad kHandOverRoads[] = {
    {"danger OK", Press::Click, openDanger},
    {"find Uzmi", Press::Click,
     [](Game& g) -> QWidget* {
         Nagrade* find = openFind(g);
         g.random.willDraw(100, 50);
         return find->Command1;
     }},
    {"find Ostavi", Press::Click, [](Game& g) -> QWidget* { return openFind(g)->Command2; }},
    {"find close box", Press::CloseBox, [](Game& g) -> QWidget* { return openFind(g); }},
    {"battle Povlacenje", Press::Click,
     [](Game& g) -> QWidget* {
         borba* duel = openDuel(g);
         g.random.willDraw(6, 2);  // retreat
         return duel->Command2;
     }},
    {"battle Udri that wins", Press::Click,
     [](Game& g) -> QWidget* {
         borba* duel = openDuel(g);
         queueWinningStrike(g);
         return duel->Command1;
     }},
};

// The turn passed once: Ana's action hands it to Boris, whom the inquisition holds, so Cica
// is on turn, and the window that handed it over is gone.
void expectTurnPassedOnce(Game& g) {
    Harness::flush();
    EXPECT_EQ(g.s.naPotezu, 2);
    EXPECT_EQ(std::count_if(g.dialogs.messages.begin(), g.dialogs.messages.end(),
                            [](const QString& m) { return m.contains("inkvizicija"); }),
              1);
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_TRUE(g.playfield()->isVisible());
    EXPECT_EQ(g.playfield()->Label2->text(), "Cica");
    EXPECT_EQ(g.forms.loaded<opasnost>(), nullptr);
    EXPECT_EQ(g.forms.loaded<Nagrade>(), nullptr);
    EXPECT_EQ(g.forms.loaded<borba>(), nullptr);
    EXPECT_TRUE(g.random.fractions.empty());
}

}  // namespace

TEST(Game, TitleToCreationToPlayfield) {
    Game g;
    g.setUpThroughWindows();
    EXPECT_FALSE(g.title->isVisible());
    EXPECT_FALSE(g.creation->isVisible());
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_TRUE(g.playfield()->isVisible());
    EXPECT_EQ(g.playfield()->Label2->text(), "Ana");
    EXPECT_EQ(g.s.seatCreated, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(g.s.ime[3].toText(), "Deki");
    EXPECT_EQ(g.s.krajIgre, 100);
    for (int field = 1; field < 30; ++field) EXPECT_TRUE(g.s.tipPolja[field].equals(kPolje));
}

TEST(Game, FewerPlayersLeaveTheOtherSeatsOutOfTheGame) {
    Game g;
    g.title = g.forms.show<Form2>();
    click(g.title->Command1);
    g.creation = g.forms.loaded<Kreiranje>();
    g.creation->Text1->setText("Ana");
    click(g.creation->Command4);
    g.creation->Text1->setText("Boris");
    for (int field = 1; field < 30; ++field) g.random.willDraw(8, 1);
    click(g.creation->Command3);
    ASSERT_NE(g.playfield(), nullptr);
    g.roll(2);  // Ana: 0 -> 2
    EXPECT_EQ(g.playfield()->Label2->text(), "Boris");
    g.roll(2);  // Boris: 1 -> 3
    EXPECT_EQ(g.playfield()->Label2->text(), "Ana");
    EXPECT_EQ(g.s.naPotezu, 0);
}

TEST(Game, CoinTurnsGoRoundTheTable) {
    Game g;
    g.setUpThroughWindows();
    g.s.tipPolja[4] = kCoin;
    g.s.tipPolja[5] = kCoin;
    g.roll(4);  // Ana onto the coin
    EXPECT_EQ(g.dialogs.messages, (std::vector<QString>{"4", "Nasli ste jedan zlatnik!"}));
    EXPECT_EQ(g.s.zlato[0].toNumber(), 1);
    EXPECT_EQ(g.playfield()->Label2->text(), "Boris");
    g.roll(4);  // Boris 1 -> 5
    EXPECT_EQ(g.s.zlato[1].toNumber(), 1);
    EXPECT_EQ(g.playfield()->Label2->text(), "Cica");
}

TEST(Game, DangerThenOkNamesTheNextPlayerPastTheInquisition) {
    Game g;
    g.setUpThroughWindows();
    g.s.tipPolja[3] = kOpasnost;
    g.s.inkvizicija[1] = 1;
    g.random.willDraw(6, 3);          // the roll
    g.random.willDraw(5, 2);          // armour falls apart
    g.random.willDrawFromZero(1, 0);  // theft amount, drawn every time
    click(g.playfield()->Command1);
    auto* danger = g.forms.loaded<opasnost>();
    ASSERT_NE(danger, nullptr);
    EXPECT_EQ(g.playfield(), nullptr);
    EXPECT_EQ(danger->Label1->text(), "Oklop vam se raspao na komade...kvalitet,nema sta.");
    click(danger->Command1);  // OK
    Harness::flush();
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_TRUE(g.playfield()->isVisible());
    EXPECT_EQ(g.dialogs.messages.back(),
              "Na potezu je Boris,ali njega trenutno muchi inkvizicija...");
    EXPECT_EQ(g.playfield()->Label2->text(), "Cica");
    EXPECT_EQ(g.s.naPotezu, 2);
    EXPECT_TRUE(g.s.inkvizicija[1].equals(0));
    EXPECT_EQ(g.forms.loaded<opasnost>(), nullptr);
}

TEST(Game, DuelFromTheDieToTheSpoils) {
    Game g;
    g.setUpThroughWindows();
    g.s.zdravlje[1] = 1;
    g.s.zlato[1] = 7;
    g.random.willDraw(6, 1);   // Ana 0 -> 1, where Boris stands
    g.random.willDraw(15, 4);  // background
    click(g.playfield()->Command1);
    auto* duel = g.forms.loaded<borba>();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(g.playfield(), nullptr);
    EXPECT_TRUE(duel->isVisible());
    EXPECT_TRUE(g.s.protivnik.equals(1));

    g.random.willDraw(3, 2);          // attack sound
    g.random.willDraw(6, 6);          // attack
    g.random.willDraw(6, 1);          // defence
    g.random.willDraw(6, 1);          // red shield roll
    g.random.willDrawFromZero(3, 2);  // damage with the sword
    g.random.willDraw(10, 7);         // taunt
    g.random.willDraw(5, 1);          // hit sound
    g.dialogs.answers = {"da", "ne", "da"};
    click(duel->Command1);
    Harness::flush();

    EXPECT_EQ(g.forms.loaded<borba>(), nullptr);
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_TRUE(g.playfield()->isVisible());
    EXPECT_EQ(g.s.zlato[0].toNumber(), 7);
    EXPECT_TRUE(g.s.oruzje[0].equals("axe"));
    EXPECT_TRUE(g.s.stit[0].equals("crveni stit"));
    EXPECT_TRUE(g.s.pozicija[1].equals(0));
    EXPECT_TRUE(g.s.zdravlje[1].equals(10));
    EXPECT_EQ(g.s.naPotezu, 1);
    EXPECT_EQ(g.playfield()->Label2->text(), "Boris");
}

TEST(Game, TreasureWinsAtTheTakersNextTurnThenANewGameIsPlayed) {
    Game g;
    g.setUpThroughWindows();
    g.s.krajIgre = 50;
    g.s.tipPolja[3] = kNagrada;
    g.random.willDraw(6, 3);   // Ana onto the chest
    g.random.willDraw(11, 5);  // treasure
    click(g.playfield()->Command1);
    auto* find = g.forms.loaded<Nagrade>();
    ASSERT_NE(find, nullptr);
    g.random.willDraw(100, 50);
    click(find->Command1);  // Uzmi
    Harness::flush();
    EXPECT_EQ(g.s.zlato[0].toNumber(), 50);
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_EQ(g.forms.loaded<pobeda>(), nullptr);
    EXPECT_EQ(g.playfield()->Label2->text(), "Boris");

    g.roll(1);  // Boris 1 -> 2
    g.roll(1);  // Cica 21 -> 22
    // Deki opens his inventory and leaves it open.
    click(g.playfield()->Command3);
    g.sound.played.clear();
    g.roll(1);  // Deki 11 -> 12; Ana's turn begins with 50 gold
    Harness::flush();
    auto* winner = g.forms.loaded<pobeda>();
    ASSERT_NE(winner, nullptr);
    EXPECT_TRUE(winner->isVisible());
    EXPECT_EQ(g.playfield(), nullptr);
    ASSERT_EQ(g.sound.played.size(), 2u);
    EXPECT_EQ(g.sound.played[0],
              std::make_pair(g.assets.path("\\zvuk\\masa.wav"), Sound::Mode::Wait));
    EXPECT_EQ(g.sound.played[1],
              std::make_pair(g.assets.path("\\zvuk\\royal.wav"), Sound::Mode::Background));

    click(winner->Command1);  // Izadji
    Harness::flush();
    EXPECT_EQ(g.forms.loaded<pobeda>(), nullptr);
    EXPECT_EQ(g.forms.loaded<inventar>(), nullptr);
    EXPECT_TRUE(g.title->isVisible());

    // A new game: the creation window opens afresh, nobody has gold, and the target stays.
    click(g.title->Command1);
    Kreiranje* creation = g.forms.loaded<Kreiranje>();
    ASSERT_NE(creation, nullptr);
    EXPECT_EQ(creation->Label2->text(), "1");
    EXPECT_TRUE(creation->Command4->isEnabled());
    creation->Text1->setText("Eva");
    click(creation->Command4);
    creation->Text1->setText("Fedja");
    for (int field = 1; field < 30; ++field) g.random.willDraw(8, 1);
    click(creation->Command3);
    Harness::flush();
    EXPECT_EQ(g.forms.loaded<pobeda>(), nullptr);
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_TRUE(g.playfield()->isVisible());
    EXPECT_EQ(g.playfield()->Label2->text(), "Eva");
    EXPECT_EQ(g.s.krajIgre, 50);
    EXPECT_EQ(g.s.seatCreated, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_TRUE(g.s.zlato[0].isEmpty());
    click(g.playfield()->Command3);  // Inventar
    ASSERT_NE(g.forms.loaded<inventar>(), nullptr);
    EXPECT_TRUE(g.forms.loaded<inventar>()->isVisible());
    EXPECT_EQ(g.forms.loaded<inventar>()->Label1->text(), "Eva");
    click(g.forms.loaded<inventar>()->Command1);  // OK

    g.s.tipPolja[2] = kCoin;
    g.roll(2);  // Eva 0 -> 2, a coin
    EXPECT_EQ(g.s.zlato[0].toNumber(), 1);
    EXPECT_EQ(g.playfield()->Label2->text(), "Fedja");
    g.roll(2);  // Fedja 1 -> 3
    EXPECT_EQ(g.playfield()->Label2->text(), "Eva");
    EXPECT_EQ(g.forms.loaded<pobeda>(), nullptr);
}

TEST(Game, NothingCrashesWithoutPicturesAndSounds) {
    QTemporaryDir empty;
    Game g;
    g.assets = Assets(empty.path());
    g.setUpThroughWindows();
    ASSERT_NE(g.playfield(), nullptr);
    g.s.tipPolja[3] = kOpasnost;
    g.random.willDraw(6, 3);
    g.random.willDraw(5, 3);
    g.random.willDrawFromZero(1, 0);
    click(g.playfield()->Command1);
    click(g.forms.loaded<opasnost>()->Command1);
    Harness::flush();
    ASSERT_NE(g.playfield(), nullptr);
    EXPECT_EQ(g.playfield()->Label2->text(), "Boris");
}

// Presses that reach the window after its action began: queued before the first was handled,
// or made while a message box the action opened is up.
TEST(Game, AHandOverActsOnceWhateverPressesFollow) {
    for (const HandOverRoad& road : kHandOverRoads) {
        for (const bool fromMessage : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (fromMessage ? ", from a message" : ", queued"));
            Game g;
            g.setUpThroughWindows();
            g.s.inkvizicija[1] = 1;
            QPointer<QWidget> target = road.open(g);
            ASSERT_NE(target, nullptr);
            if (fromMessage) {
                int messages = 0;
                g.dialogs.onMessage = [&](const QString&) {
                    if (messages++ == 0 && target) press(target, road.how);
                };
                press(target, road.how);
                EXPECT_GT(messages, 0);
            } else {
                pressTwiceQueued(target, road.how);
            }
            expectTurnPassedOnce(g);
        }
    }
}

TEST(Game, AStrikeRunsOnceAndTheDuelGoesOn) {
    Game g;
    g.setUpThroughWindows();
    borba* duel = openDuel(g);
    g.random.willDraw(3, 1);            // attack sound
    g.random.willDraw(6, 2);            // attack
    g.random.willDraw(6, 6);            // defence: a miss
    g.random.willDraw(6, 1);            // red shield roll
    g.random.fractions.push_back(0.5);  // damage, drawn also for a miss
    g.random.willDraw(10, 1);           // taunt
    g.dialogs.messages.clear();
    // Presses "Udri" again while the strike's message is up; a few at most, so a strike that
    // ran again would show as more messages rather than run on without end.
    int presses = 0;
    g.dialogs.onMessage = [&](const QString&) {
        if (presses++ < 3) click(duel->Command1);
    };
    click(duel->Command1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(g.dialogs.messages, std::vector<QString>{"Ana promasuje!"});
    EXPECT_TRUE(g.random.fractions.empty());
    EXPECT_FALSE(duel->Command1->isEnabled());
    EXPECT_TRUE(duel->Command3->isEnabled());

    // Once the strike has ended, the window answers again: Boris strikes back.
    g.dialogs.onMessage = nullptr;
    g.random.willDraw(3, 1);
    g.random.willDraw(6, 1);
    g.random.willDraw(6, 6);
    g.random.fractions.push_back(0.5);
    g.random.willDraw(10, 1);
    click(duel->Command3);
    EXPECT_EQ(g.dialogs.messages.back(), "Boris promasuje!");
    EXPECT_TRUE(duel->Command1->isEnabled());
    EXPECT_EQ(g.forms.loaded<borba>(), duel);
}

TEST(Game, NamesShowAsTyped) {
    const QString typed = "<b>Ana</b>  &amp; co";
    Game g;
    g.setUpThroughWindows();
    g.s.ime[0] = typed;  // as if typed into the creation window for the first seat
    g.playfield()->Form_Load();
    auto expectShown = [&](QLabel* label) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        expectShownAsTyped(label, typed);
    };
    expectShown(g.playfield()->Label2);
    click(g.playfield()->Command3);  // Inventar
    expectShown(g.forms.loaded<inventar>()->Label1);
    g.forms.unload<inventar>();
    borba* duel = openDuel(g);
    ASSERT_NE(duel, nullptr);
    expectShown(duel->Label5);
    expectShown(g.forms.show<pobeda>()->Label1);
}
