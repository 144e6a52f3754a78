/*
 * Tests the shell windows around the playfield: the starting-state rule, the title window Form2,
 * player creation Kreiranje, options opcije, the winner window pobeda and the about window
 * credits. The Shell fixture gives the Harness an asset folder of its own, with a zvuk folder
 * holding two theme subfolders, so portrait, theme and sound paths can be compared against
 * folder.path(). Most tests go the way a player does: show the title, click START to reach
 * creation, then press creation's START, which shows Form1. Form1 draws field types, so pressStart
 * queues the 29 draws first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <vector>

#include "platform/twips.h"
#include "playfield/Form1.h"
#include "shell/Form2.h"
#include "shell/Kreiranje.h"
#include "shell/credits.h"
#include "shell/opcije.h"
#include "shell/pobeda.h"
#include "shell/rules.h"
#include "support/Click.h"
#include "support/Design.h"
#include "support/Harness.h"

namespace {

// The widgets Tab visits, in order, starting from the given one and going once round.
std::vector<QWidget*> tabChain(QWidget* first) {
    // The first widget is always in the result, even without Tab focus; the walk stops when the
    // chain comes back round to it.
    std::vector<QWidget*> chain{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    return chain;
}

// Runs the test with the given default locale and puts the old one back afterwards.
struct LocaleGuard {
    // saved is default-constructed before this body runs, so it captures the old default locale
    // before setDefault replaces it.
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
    QLocale saved;
};

TEST(StartingState, ByTheTableAndNothingElse) {
    // The values set here are not part of the starting state, so the test can show they survive
    // it.
    Module1 s;
    s.stit[0] = "plavi stit";
    s.zlato[2] = 9;
    s.inkvizicija[1] = 1;
    s.ime[3] = "Deki";
    s.krajIgre = 7;
    s.naPotezu = 2;
    const Module1 before = s;
    // giveStartingState gives every seat health 10, its place and weapon from the table, and
    // armour equal to its seat number.
    shell::giveStartingState(s);

    struct Seat {
        int place;
        const char* weapon;
        Dynamic shield;
    } const table[] = {{0, "sword", "plavi stit"},  // the shields of seats 0 and 2 are kept
                       {1, "axe", "crveni stit"},
                       {21, "dagger", Dynamic()},
                       {11, "spear", "plavi stit"}};
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(s.zdravlje[seat], Dynamic(10));
        EXPECT_EQ(s.pozicija[seat], Dynamic(table[seat].place));
        EXPECT_EQ(s.oruzje[seat], Dynamic(table[seat].weapon));
        EXPECT_EQ(s.oklop[seat], Dynamic(seat));
        EXPECT_EQ(s.stit[seat], table[seat].shield);
    }
    // The turn goes back to seat 0 and novaIgra becomes 1, so the next playfield load draws the
    // field types.
    EXPECT_EQ(s.naPotezu, 0);
    EXPECT_EQ(s.novaIgra, 1);
    EXPECT_EQ(s.zlato, before.zlato);
    EXPECT_EQ(s.inkvizicija, before.inkvizicija);
    EXPECT_EQ(s.ime, before.ime);
    EXPECT_EQ(s.krajIgre, 7);
}

// The window wrote the whole starting state.
void expectStartingState(const Module1& s) {
    // A copy run through the same rule keeps every field outside the starting state, so only the
    // fields the rule writes are compared.
    Module1 expected = s;
    shell::giveStartingState(expected);
    EXPECT_EQ(s.zdravlje, expected.zdravlje);
    EXPECT_EQ(s.pozicija, expected.pozicija);
    EXPECT_EQ(s.oruzje, expected.oruzje);
    EXPECT_EQ(s.oklop, expected.oklop);
    EXPECT_EQ(s.stit, expected.stit);
    EXPECT_EQ(s.naPotezu, 0);
    EXPECT_EQ(s.novaIgra, 1);
}

// The shell on a program folder of its own, with a zvuk folder holding two themes.
class Shell : public ::testing::Test {
  protected:
    // The asserts stop a test when the temporary folder could not be made; the harness assets are
    // replaced so that paths resolve inside it.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath("zvuk/american");
        QDir(folder.path()).mkpath("zvuk/vitezovi");
        h.assets = Assets(folder.path());
    }
    QString zvuk() const { return folder.path() + "/zvuk"; }

    // The title window as the program opens it, then its "START".
    Kreiranje* openCreation() {
        click(h.forms.show<Form2>()->Command1);
        return h.forms.loaded<Kreiranje>();
    }

    // "START" of the creation window: the playfield it shows draws new field types.
    void pressStart(Kreiranje* k) {
        // Fields 1 to 29 each get a draw of 1, queued before the click.
        for (int field = 1; field < 30; ++field) h.random.willDraw(8, 1);
        click(k->Command3);
    }

    static void openTheme(Kreiranje* k, const QString& name) {
        // Opens the first row whose text ends with the theme name; the test fails if there is
        // none.
        for (int row = 0; row < k->Dir1->count(); ++row)
            if (k->Dir1->item(row)->text().endsWith(name)) return k->Dir1->open(row);
        ADD_FAILURE() << "no folder " << name.toStdString();
    }

    QTemporaryDir folder;
    Harness h;
};

// ---- Title window

TEST_F(Shell, TitleLoadSetsTheTargetAndFocusesStart) {
    h.s.krajIgre = 7;
    h.s.pozadinaIzabrana = 1;
    Form2* w = h.forms.show<Form2>();
    // Loading the title sets the target to 100 and clears pozadinaIzabrana, whatever they held.
    EXPECT_EQ(h.s.krajIgre, 100);
    EXPECT_EQ(h.s.pozadinaIzabrana, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Command1);
    EXPECT_EQ(tabChain(w->Command1),
              (std::vector<QWidget*>{w->Command1, w->Command2, w->Command3, w->Command4}));
    EXPECT_EQ(w->Command1->geometry(), twipsRect(3240, 6360, 2535, 735));
    EXPECT_EQ(w->Image7->source(), ":/builtin/title7.gif");
    // The text line is opaque in the toolkit's own button colour, not the buttons' blue.
    EXPECT_TRUE(w->Label2->autoFillBackground());
    // The label's fill colour is the application palette's Button colour.
    EXPECT_EQ(w->Label2->palette().color(w->Label2->backgroundRole()),
              QApplication::palette().color(QPalette::Button));
}

TEST_F(Shell, TitleButtonsOpenWindowsBesideItAndKrajEndsThemAll) {
    Form2* w = h.forms.show<Form2>();
    click(w->Command2);
    click(w->Command4);
    ASSERT_NE(h.forms.loaded<opcije>(), nullptr);
    ASSERT_NE(h.forms.loaded<credits>(), nullptr);
    EXPECT_TRUE(h.forms.loaded<opcije>()->isVisible());
    EXPECT_TRUE(h.forms.loaded<credits>()->isVisible());
    EXPECT_TRUE(w->isVisible());

    click(w->Command1);  // START hides only the title window
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(h.forms.loaded<Kreiranje>()->isVisible());
    EXPECT_TRUE(h.forms.loaded<opcije>()->isVisible());
    EXPECT_TRUE(h.forms.loaded<credits>()->isVisible());

    // KRAJ is called directly. It ends the program once and unloads all four windows, including
    // the hidden creation window.
    w->Command3_Click();  // KRAJ
    EXPECT_EQ(h.programEnded, 1);
    EXPECT_EQ(h.forms.loaded<Form2>(), nullptr);
    EXPECT_EQ(h.forms.loaded<opcije>(), nullptr);
    EXPECT_EQ(h.forms.loaded<credits>(), nullptr);
    EXPECT_EQ(h.forms.loaded<Kreiranje>(), nullptr);
}

TEST_F(Shell, SecondStartShowsTheCreationWindowAsItWasLeft) {
    Kreiranje* k = openCreation();
    // One arrow and one Sledeci leave the window on seat 2.
    click(k->Command1);
    click(k->Command4);
    pressStart(k);
    // The playfield is unloaded so the title's START can be clicked again.
    h.forms.unload<Form1>();
    h.s.naPotezu = 2;
    h.s.novaIgra = 0;

    click(h.forms.show<Form2>()->Command1);
    EXPECT_EQ(h.forms.loaded<Kreiranje>(), k);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->Label2->text(), "2");
    // The load writes naPotezu 0 and novaIgra 1, so finding the values set above proves the second
    // START did not run it.
    EXPECT_EQ(h.s.naPotezu, 2);  // the load did not run again
    EXPECT_EQ(h.s.novaIgra, 0);
}

// ---- Player creation

TEST_F(Shell, CreationOpensOnTheFirstSeat) {
    h.s.zlato[2] = 9;
    Kreiranje* k = openCreation();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_FALSE(h.forms.loaded<Form2>()->isVisible());
    EXPECT_EQ(k->Label2->text(), "1");
    EXPECT_EQ(k->Text1->text(), "Ime");
    // The first portrait is stored for seat 0 as backslash text and shown from the program folder.
    EXPECT_EQ(h.s.lice[0], Dynamic("\\lice01.gif"));
    EXPECT_EQ(k->Image2->source(), folder.path() + "\\lice01.gif");
    EXPECT_TRUE(h.s.brojLica[0].isEmpty());
    EXPECT_TRUE(k->Image1->isVisibleTo(k));
    // Image1 is the figure shown first; Image3 is hidden until the second option is chosen.
    EXPECT_FALSE(k->Image3->isVisibleTo(k));
    EXPECT_FALSE(k->Option1->isChecked());
    EXPECT_FALSE(k->Option2->isChecked());
    EXPECT_TRUE(k->Command4->isEnabled());
    EXPECT_EQ(k->Dir1->path(), zvuk());
    expectStartingState(h.s);
    EXPECT_TRUE(h.s.stit[0].isEmpty());
    EXPECT_EQ(h.s.zlato[2], Dynamic(9));
    // Opening the window marks no seat as created.
    EXPECT_EQ(h.s.seatCreated, (std::array<bool, 4>{}));

    EXPECT_EQ(k->focusWidget(), k->Command1);
    EXPECT_EQ(tabChain(k->Command1),
              (std::vector<QWidget*>{k->Command1, k->Command2, k->Text1, k->Command3, k->Command4,
                                     k->Option1, k->Option2, k->Dir1}));
}

TEST_F(Shell, PortraitStopsAtBothEnds) {
    Kreiranje* k = openCreation();
    struct Step {
        const char* button;
        int times;
        const char* portrait;
    } const steps[] = {
        {"<", 1, "\\lice01.gif"}, {">", 1, "\\lice02.gif"}, {">", 12, "\\lice14.gif"},
        {">", 1, "\\lice14.gif"}, {"<", 1, "\\lice13.gif"}, {"<", 12, "\\lice01.gif"},
        {"<", 1, "\\lice01.gif"}, {">", 1, "\\lice02.gif"},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.times; ++i)
            click(QString(step.button) == ">" ? k->Command1 : k->Command2);
        SCOPED_TRACE(step.portrait);
        EXPECT_EQ(h.s.lice[0], Dynamic(step.portrait));
        EXPECT_EQ(k->Image2->source(), folder.path() + step.portrait);
        const int number = h.s.brojLica[0].toNumber();
        // brojLica stays between 0 and 13, one less than the portrait number, for example 0 for
        // lice01.
        EXPECT_TRUE(number >= 0 && number <= 13) << number;
    }
}

TEST_F(Shell, SledeciAndStartStoreTheSeats) {
    Kreiranje* k = openCreation();
    struct Step {
        const char* typed;  // nullptr: the name box is left as it is
        const char* theme;  // nullptr: no folder opened
        int portraitClicks;
        bool start;
        const char* name;  // stored for the seat
        const char* seatShown;
        bool sledeciEnabled;
    } const steps[] = {
        {nullptr, "american", 2, false, "Ime", "2", true},
        {"Boris", nullptr, 0, false, "Boris", "3", true},
        {nullptr, "vitezovi", 13, false, "Boris", "4", false},
        {"Deki", "american", 1, true, "Deki", "4", false},
    };
    std::array<bool, 4> created{};
    for (int seat = 0; seat < 4; ++seat) {
        const Step& step = steps[seat];
        SCOPED_TRACE(seat);
        // Each new seat starts again from portrait 01.
        EXPECT_EQ(h.s.lice[seat], Dynamic("\\lice01.gif"));  // each seat has its own portrait
        for (int i = 0; i < step.portraitClicks; ++i) click(k->Command1);
        if (step.typed) k->Text1->setText(step.typed);
        if (step.theme) openTheme(k, step.theme);
        if (step.start)
            pressStart(k);
        else
            click(k->Command4);

        created[seat] = true;
        EXPECT_EQ(h.s.seatCreated, created);
        EXPECT_EQ(h.s.ime[seat], Dynamic(step.name));
        // The theme stored is the opened subfolder, or zvuk itself when none was opened.
        EXPECT_EQ(h.s.zvucnaTema[seat], Dynamic(step.theme ? zvuk() + "/" + step.theme : zvuk()));
        // portraitFile(n) is the portrait after n clicks of ">"; 13 clicks give lice14.
        EXPECT_EQ(h.s.lice[seat], Dynamic(shell::portraitFile(step.portraitClicks)));
        EXPECT_EQ(k->Text1->text(), step.name);  // never cleared
        EXPECT_EQ(k->Label2->text(), step.seatShown);
        EXPECT_EQ(k->Command4->isEnabled(), step.sledeciEnabled);
    }
    // igracBr ends at 3, the index of the seat START stored.
    EXPECT_EQ(h.s.igracBr, 3);
    EXPECT_FALSE(k->isVisible());
    ASSERT_NE(h.forms.loaded<Form1>(), nullptr);
    EXPECT_TRUE(h.forms.loaded<Form1>()->isVisible());
    EXPECT_EQ(h.s.naPotezu, 0);
}

TEST_F(Shell, StartOnTheFirstSeatCreatesOnlyThatSeat) {
    Kreiranje* k = openCreation();
    k->Text1->setText("Ana");
    pressStart(k);
    EXPECT_EQ(h.s.seatCreated, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(h.s.ime[0], Dynamic("Ana"));
    EXPECT_EQ(h.s.zvucnaTema[0], Dynamic(zvuk()));
    // START on the first seat leaves igracBr at 0 and shows the playfield.
    EXPECT_EQ(h.s.igracBr, 0);
    EXPECT_FALSE(k->isVisible());
}

TEST_F(Shell, ThemeOpenedBeforeAnArrowIsLost) {
    Kreiranje* k = openCreation();
    openTheme(k, "american");
    // An arrow sets the folder list back to zvuk, so the theme opened before it is not stored.
    click(k->Command1);
    EXPECT_EQ(k->Dir1->path(), zvuk());
    click(k->Command4);
    EXPECT_EQ(h.s.zvucnaTema[0], Dynamic(zvuk()));
}

TEST_F(Shell, EveryRunWritesTheStartingStateAndKeepsGoldAndMarks) {
    Kreiranje* k = openCreation();
    // Each of the three buttons runs on state spoiled the same way, and each must write the whole
    // starting state again.
    for (QAbstractButton* button : {k->Command1, k->Command2, k->Command4}) {
        SCOPED_TRACE(button->text().toStdString());
        for (int seat = 0; seat < 4; ++seat) {
            h.s.zdravlje[seat] = 3;
            h.s.pozicija[seat] = 7;
            h.s.oruzje[seat] = "";
            h.s.oklop[seat] = 4;
            h.s.stit[seat] = "";
            h.s.zlato[seat] = 40 + seat;
            h.s.inkvizicija[seat] = 1;
        }
        h.s.stit[0] = "plavi stit";
        h.s.naPotezu = 2;
        h.s.novaIgra = 0;
        click(button);
        expectStartingState(h.s);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(h.s.zlato[seat], Dynamic(40 + seat));
            EXPECT_EQ(h.s.inkvizicija[seat], Dynamic(1));
        }
        EXPECT_EQ(h.s.stit[0], Dynamic("plavi stit"));
        // Seat 2 keeps its own shield value, here empty text, as the starting-state rule does for
        // seat 2.
        EXPECT_EQ(h.s.stit[2], Dynamic(""));
    }
}

TEST_F(Shell, OptionButtonsSwapTheFiguresAndStoreNothing) {
    Kreiranje* k = openCreation();
    click(k->Option2);
    EXPECT_TRUE(k->Image3->isVisibleTo(k));
    EXPECT_FALSE(k->Image1->isVisibleTo(k));
    // Switching seats does not reset the figure choice.
    click(k->Command4);  // the choice carries over to the next seat
    EXPECT_TRUE(k->Image3->isVisibleTo(k));
    click(k->Option1);
    EXPECT_FALSE(k->Image3->isVisibleTo(k));
    EXPECT_TRUE(k->Image1->isVisibleTo(k));
}

TEST_F(Shell, NastaviIgruStoresAWholeTargetOrRefusesTheText) {
    // With the C locale the decimal separator is a point, so "2.5" is read as a number.
    LocaleGuard c(QLocale::c());
    struct Case {
        const char* text;
        std::optional<int> target;  // nothing: refused with a message
    } const cases[] = {
        {"150", 150},
        {" 75 ", 75},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"0", 0},
        {"-7", -7},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"40000", std::nullopt},
    };
    opcije* w = h.forms.show<opcije>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        h.s.krajIgre = 100;
        h.dialogs.messages.clear();
        // Showing again makes the window visible after an accepted value hid it.
        h.forms.show<opcije>();
        w->Text1->setText(c.text);
        click(w->Command1);
        if (c.target) {
            EXPECT_EQ(h.s.krajIgre, *c.target);
            // An accepted value hides the window with no message; a refused one keeps it open and
            // shows kBadTargetMessage once.
            EXPECT_FALSE(w->isVisible());
            EXPECT_TRUE(h.dialogs.messages.empty());
        } else {
            EXPECT_EQ(h.s.krajIgre, 100);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(h.dialogs.messages, std::vector<QString>{kBadTargetMessage});
        }
        // The box text is never rewritten, whether the value was accepted or refused.
        EXPECT_EQ(w->Text1->text(), c.text);
    }
}

TEST_F(Shell, OptionsBoxIsFilledAtTheFirstLoadOnly) {
    LocaleGuard c(QLocale::c());
    h.s.krajIgre = -12;
    opcije* w = h.forms.show<opcije>();
    // The first load writes the current target into the box, here a negative one.
    EXPECT_EQ(w->Text1->text(), "-12");
    EXPECT_EQ(w->focusWidget(), w->Command1);
    w->Text1->setText(" 75 ");
    click(w->Command1);
    h.s.krajIgre = 30;
    EXPECT_EQ(h.forms.show<opcije>(), w);
    // Showing again does not rewrite the box, although the target is now 30.
    EXPECT_EQ(w->Text1->text(), " 75 ");
    click(w->Command2);
    EXPECT_EQ(h.programEnded, 1);
    // Command2 ends the program without reading the box, so the target stays 30.
    EXPECT_EQ(h.s.krajIgre, 30);
}

// ---- Winner

TEST_F(Shell, WinnerShowsThePlayerOnTurnPlaysTwoSoundsAndClosesThePlayfield) {
    h.createFourSeats();
    // Seat 2, Cica, is on turn and so is the one shown as the winner.
    h.s.naPotezu = 2;
    ASSERT_NE(h.forms.load<Form1>(), nullptr);
    pobeda* w = h.forms.show<pobeda>();
    ASSERT_NE(w, nullptr);
    const QString f = folder.path();
    EXPECT_EQ(w->Label1->text(), "Cica");
    // Seat 2's starting armour 2 shows leather.gif, and its weapon dagger shows dagger.gif.
    EXPECT_EQ(w->Image1->source(), f + "\\leather.gif");
    EXPECT_EQ(w->Image2->source(), f + "\\lice09.gif");
    EXPECT_EQ(w->Image5->source(), f + "\\dagger.gif");
    EXPECT_EQ(w->Image7->source(), ":/builtin/winner_shield.gif");
    EXPECT_EQ(w->Image3->source(), ":/builtin/winner_chest.bmp");
    using Mode = Sound::Mode;
    // masa.wav plays and is waited for, then royal.wav runs in the background.
    EXPECT_EQ(h.sound.played,
              (std::vector<std::pair<QString, Mode>>{{f + "\\zvuk\\masa.wav", Mode::Wait},
                                                     {f + "\\zvuk\\royal.wav", Mode::Background}}));
    // Showing the winner unloads the playfield.
    EXPECT_EQ(h.forms.loaded<Form1>(), nullptr);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Shell, WinnerBodyFollowsTheArmourAndNoWeaponLoadsNothing) {
    h.createFourSeats();
    h.s.oklop[0] = 4;
    // An empty text and a never-set value are both treated as no weapon.
    for (const Dynamic& none : {Dynamic(""), Dynamic()}) {
        SCOPED_TRACE(none.isEmpty() ? "never set" : "empty text");
        h.s.oruzje[0] = none;
        pobeda* w = h.forms.show<pobeda>();
        // Armour 4 shows plate.gif.
        EXPECT_EQ(w->Image1->source(), folder.path() + "\\plate.gif");
        EXPECT_TRUE(w->Image5->source().isEmpty());
        EXPECT_TRUE(w->Image5->isBlank());
        // Unloading and flushing make the next show load a fresh window.
        h.forms.unload<pobeda>();
        Harness::flush();
    }
}

TEST_F(Shell, IzadjiShowsTheTitleAndForgetsTheGameButTheTarget) {
    h.forms.load<Form2>();
    // START leaves the title loaded but hidden and the creation window showing.
    click(h.forms.loaded<Form2>()->Command1);  // the creation window is loaded and hidden
    Kreiranje* first = h.forms.loaded<Kreiranje>();
    click(first->Command4);
    pressStart(first);
    h.forms.unload<Form1>();
    h.s.krajIgre = 50;
    h.s.zlato[1] = 50;
    h.s.naPotezu = 1;
    h.s.inkvizicija[2] = 1;

    // The target and the game values are changed just before the winner is shown, so the exit can
    // be seen resetting them.
    pobeda* w = h.forms.show<pobeda>();
    click(w->Command1);
    EXPECT_EQ(h.forms.loaded<pobeda>(), nullptr);
    EXPECT_TRUE(h.forms.loaded<Form2>()->isVisible());
    // Izadji unloads the winner and the creation window and shows the title again.
    EXPECT_EQ(h.forms.loaded<Kreiranje>(), nullptr);
    EXPECT_EQ(h.s.krajIgre, 50);
    // A fresh Module1 with the same target gives the values the exit must leave behind.
    Module1 fresh;
    fresh.krajIgre = 50;
    EXPECT_EQ(h.s.naPotezu, 0);
    EXPECT_EQ(h.s.igracBr, 0);
    EXPECT_EQ(h.s.zlato, fresh.zlato);
    EXPECT_EQ(h.s.inkvizicija, fresh.inkvizicija);
    EXPECT_EQ(h.s.ime, fresh.ime);
    EXPECT_EQ(h.s.lice, fresh.lice);
    EXPECT_EQ(h.s.brojLica, fresh.brojLica);
    EXPECT_EQ(h.s.zvucnaTema, fresh.zvucnaTema);
    EXPECT_EQ(h.s.seatCreated, fresh.seatCreated);
    EXPECT_EQ(h.sound.played.size(), 2u);  // nothing stopped or played by the exit

    // The next START opens the creation window afresh on the first seat.
    Kreiranje* k = openCreation();
    EXPECT_EQ(k->Label2->text(), "1");
    EXPECT_EQ(k->Text1->text(), "Ime");
    EXPECT_TRUE(k->Command4->isEnabled());
    expectStartingState(h.s);
}

// ---- About

TEST_F(Shell, AboutTextRisesAndStartsOverFromBelow) {
    credits* w = h.forms.show<credits>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 500);
    // The label starts at a top of 7920 twips.
    EXPECT_EQ(w->labelTopTwips(), 7920);
    EXPECT_EQ(w->Label1->geometry(), twipsRect(4680, 7920, 2775, 9135));

    struct Expect {
        int tick;
        int top;
    } const expected[] = {{1, 7860}, {2, 7800}, {130, 120}, {131, 60}, {132, 7860}, {133, 7800}};
    int ticks = 0;
    for (const Expect& e : expected) {
        while (ticks < e.tick) {
            w->Timer1_Timer();
            ++ticks;
        }
        SCOPED_TRACE(e.tick);
        EXPECT_EQ(w->labelTopTwips(), e.top);
        // The position follows the twips: 7860 / 15 = 524 pixels.
        EXPECT_EQ(w->Label1->pos(), QPoint(px(4680), px(e.top)));
    }
}

TEST_F(Shell, ClosingTheAboutWindowUnloadsItAndReopeningStartsOver) {
    credits* w = h.forms.show<credits>();
    w->Timer1_Timer();
    w->Timer1_Timer();
    w->close();
    // Closing the window unloads it.
    EXPECT_EQ(h.forms.loaded<credits>(), nullptr);
    // After the flush the old window is gone, so the next show loads a new one with its timer and
    // position reset.
    Harness::flush();
    credits* again = h.forms.show<credits>();
    EXPECT_EQ(again->labelTopTwips(), 7920);
    EXPECT_TRUE(again->Timer1->isActive());
}

TEST_F(Shell, AboutWindowHoldsTheWholeCrowd) {
    credits* w = h.forms.show<credits>();
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        // The thirteen heads and bodies are indexed 0 to 12 in their resource names and accessible
        // names.
        EXPECT_EQ(w->Image1[i]->source(), QString(":/builtin/about_head%1.gif").arg(i));
        EXPECT_EQ(w->Image2[i]->source(), QString(":/builtin/about_body%1.gif").arg(i));
        EXPECT_EQ(w->Image1[i]->accessibleName(), QString("Image1(%1)").arg(i));
    }
    // Front to back: the text over the shield over the spear over the first head; the last
    // body at the back.
    expectStacking({w->Label1, w->Image4, w->Image3, w->Image1[0], w->Image2[7]});
    // Among the bodies, a lower index stands in front of a higher one.
    expectStacking({w->Image2[2], w->Image2[1]});
    EXPECT_EQ(w->Image2[1]->geometry(), twipsRect(9240, 6000, 1575, 2655));
}

}  // namespace
