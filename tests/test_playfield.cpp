/*
 * Drives the playfield window Form1 through a Harness whose random draws, message boxes and window
 * registry are scripted and recorded. The tests cover the layout, the once-per-game drawing of
 * field types, a die roll and what each landing field does, the turn hand-off with the inquisition
 * skip and the win test, and the two side buttons. Every test starts from prepare(): four created
 * seats and fields 1–29 plain, so only the fields a test sets differ. Draws must be queued with
 * willDraw in the order the code takes them. Message box texts are collected in order in
 * h.dialogs.messages instead of being shown.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "battle/borba.h"
#include "events/Nagrade.h"
#include "events/inventar.h"
#include "events/opasnost.h"
#include "platform/twips.h"
#include "playfield/Form1.h"
#include "playfield/rules.h"
#include "shell/opcije.h"
#include "shell/pobeda.h"
#include "support/Design.h"
#include "support/Harness.h"

namespace {

// Four created seats on a track of plain fields; Ana (seat 0) is on turn.
void prepare(Harness& h) {
    h.createFourSeats();
    // Field 0 is left as it is; the field-type draw skips it too, and it stays empty.
    for (int field = 1; field < 30; ++field) h.s.tipPolja[field] = kPolje;
}

// Rolls the die. Draws of a window the move opens follow the roll: queue them in between.
void clickDie(Harness& h, Form1* w, int roll, const std::function<void()>& windowDraws = {}) {
    // The die is drawn before the move, so its value is queued ahead of any draws from the window
    // the landing field opens.
    h.random.willDraw(6, roll);
    if (windowDraws) windowDraws();
    // One click runs the whole turn: roll, message with the number, move, landing field, and the
    // hand-off to the next seat.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
}

class Playfield : public ::testing::Test {
  protected:
    Playfield() { prepare(h); }
    // Gives the path the way assets.file joins it, which is the form the controls report as their
    // source.
    QString file(const char* name) const { return h.assets.file(name); }
    // Gives the seat's stored portrait text resolved through assets.path, the form a head picture
    // reports.
    QString face(int seat) const { return h.assets.path(h.s.lice[seat].toText()); }

    Harness h;
};

// Turns C strings into QStrings so a list can be compared directly with h.dialogs.messages.
std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* t : list) out.emplace_back(t);
    return out;
}

TEST_F(Playfield, DesignPlacesEveryControl) {
    Form1 w(h.env);
    EXPECT_EQ(w.size(), twipsSize(15240, 10185));
    EXPECT_EQ(w.Command1->geometry(), twipsRect(6480, 3840, 1815, 1575));
    EXPECT_EQ(w.Command1->text(), "");
    EXPECT_EQ(w.Command1->accessibleName(), "Command1");
    EXPECT_FALSE(w.Command1->icon().isNull());  // the two dice
    EXPECT_EQ(w.Command2->text(), "Opcije");
    EXPECT_EQ(w.Command3->geometry(), twipsRect(6600, 6360, 1455, 375));
    EXPECT_TRUE(w.Command3->font().bold());
    // Tab goes from the die to Opcije to the inventory button, in that order.
    EXPECT_EQ(w.Command1->nextInFocusChain(), w.Command2);
    EXPECT_EQ(w.Command2->nextInFocusChain(), w.Command3);
    EXPECT_EQ(w.Label1->text(), "Na potezu:");
    EXPECT_EQ(w.Label2->text(), "Label2");
    // Only the controls named in the design carry an accessible name; Label2 has none.
    EXPECT_TRUE(w.Label2->accessibleName().isEmpty());

    // Tiles at the corners of the ring, and the overlays' offsets with their exceptions.
    EXPECT_EQ(w.Image1[0]->geometry(), twipsRect(600, 480, 1215, 1815));
    EXPECT_EQ(w.Image1[4]->geometry(), twipsRect(600, 7680, 1215, 1815));
    EXPECT_EQ(w.Image1[15]->geometry(), twipsRect(13800, 7680, 1215, 1815));
    EXPECT_EQ(w.Image1[19]->geometry(), twipsRect(13800, 480, 1215, 1815));
    EXPECT_EQ(w.Image1[29]->geometry(), twipsRect(1800, 480, 1215, 1815));
    EXPECT_EQ(w.Image2[9]->geometry(), twipsRect(6720, 7080, 855, 975));
    EXPECT_EQ(w.Image4[9]->geometry(), twipsRect(6480, 6960, 375, 1695));
    EXPECT_EQ(w.Image4[2]->geometry(), twipsRect(480, 3480, 375, 1695));
    EXPECT_EQ(w.Image7[9]->geometry(), twipsRect(7200, 7920, 780, 960));
    EXPECT_EQ(w.Image7[0]->geometry(), twipsRect(1200, 840, 780, 960));
    EXPECT_EQ(w.Image7[17]->geometry(), twipsRect(14280, 4320, 780, 960));
    EXPECT_EQ(w.Image1[7]->accessibleName(), "Image1(7)");
    EXPECT_EQ(w.Image7[29]->accessibleName(), "Image7(29)");
    // The heads stay hidden until the playfield puts a seat on a field.
    for (Picture* head : w.Image2) EXPECT_TRUE(head->isHidden());
    EXPECT_EQ(w.Image5->source(), ":/builtin/cards_stack.gif");
    EXPECT_EQ(w.Image6->source(), ":/builtin/cards_fan.gif");

    // Front to back: buttons, labels, shields, the cards, weapons, heads, tiles.
    expectStacking({w.Command1, w.Label2, w.Label1, w.Image7[29], w.Image7[0], w.Image6, w.Image5,
                    w.Image4[29], w.Image4[0], w.Image2[29], w.Image2[0], w.Image1[29]});
}

TEST_F(Playfield, FieldTypesAreDrawnOncePerGame) {
    // novaIgra 1 makes the load draw the field types and reseed once.
    h.s.novaIgra = 1;
    h.s.pozicija[0] = 3;  // field 0 free
    // The queued values run 2, 3, … 8, 1, 2 …; for example field 7 gets 8 and field 8 gets 1.
    for (int field = 1; field < 30; ++field) h.random.willDraw(8, field % 8 + 1);
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(h.random.reseeds, 1);
    // The load clears novaIgra, which is what stops a second load from drawing again.
    EXPECT_EQ(h.s.novaIgra, 0);
    EXPECT_TRUE(h.s.tipPolja[0].isEmpty());
    EXPECT_EQ(w->Image1[0]->source(), file("polje.gif"));
    for (int field = 1; field < 30; ++field) {
        EXPECT_TRUE(h.s.tipPolja[field].equals(playfield::fieldType(field % 8 + 1))) << field;
        // Fields 1, 3, 21 and 11 hold seats, so their tiles show armour and not the field type.
        const bool occupied = field == 1 || field == 3 || field == 11 || field == 21;
        if (!occupied) {
            EXPECT_EQ(w->Image1[field]->source(), file(playfield::tilePicture(h.s.tipPolja[field])))
                << field;
        }
    }

    const auto drawn = h.s.tipPolja;
    // Calling Form_Load directly runs the load again on the same window.
    w->Form_Load();  // novaIgra is 0 now: nothing is drawn again
    EXPECT_EQ(h.s.tipPolja, drawn);
    EXPECT_EQ(h.random.reseeds, 1);
}

TEST_F(Playfield, CoinTurnEndToEnd) {
    h.s.pozicija[0] = 5;
    h.s.tipPolja[8] = kCoin;
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    // Ana stands on 5 and rolls 3, so she lands on field 8, the coin field.
    clickDie(h, w, 3);

    // The reseed happened with no draws taken yet, so it comes before the die.
    EXPECT_EQ(h.random.reseededAfter, std::vector<int>{0});  // reseeded before the roll
    EXPECT_EQ(h.dialogs.messages, texts({"3", "Nasli ste jedan zlatnik!"}));
    EXPECT_TRUE(h.s.zlato[0].isNumber());
    // The gold started empty and is now the number 1, so empty counts as 0 when a coin is added.
    EXPECT_EQ(h.s.zlato[0].toNumber(), 1);
    EXPECT_TRUE(h.s.pozicija[0].equals(8));
    // No other seat stands on field 8, and protivnik ends at 4; compare 1 in the battle test,
    // where seat 1 stands there.
    EXPECT_TRUE(h.s.protivnik.equals(4));
    // The coin field keeps its type after the coin is taken.
    EXPECT_TRUE(h.s.tipPolja[8].equals(kCoin));
    EXPECT_EQ(h.s.naPotezu, 1);
    ASSERT_EQ(h.forms.loaded<Form1>(), w);
    EXPECT_EQ(w->Label2->text(), "Boris");
    // The tile now shows Ana's armour; in the starting state seat 0's armour is 0, which shows
    // noarmor.gif.
    EXPECT_EQ(w->Image1[8]->source(), file("noarmor.gif"));
    EXPECT_TRUE(w->Image2[8]->isVisible());
    EXPECT_EQ(w->Image2[8]->source(), face(0));
    EXPECT_EQ(w->Image4[8]->source(), file("sword.gif"));
    EXPECT_EQ(w->Image7[8]->source(), file("providno.gif"));
    // The field Ana left is plain again, with the head and weapon overlays set to the transparent
    // picture.
    EXPECT_EQ(w->Image1[5]->source(), file("polje.gif"));
    EXPECT_EQ(w->Image2[5]->source(), file("providno.gif"));
    EXPECT_EQ(w->Image4[5]->source(), file("providno.gif"));
}

// Seat 3 lands on field 0 holding exactly the target: the turn passes to seat 0, and the win
// test that follows concerns seat 0, not the mover.
TEST_F(Playfield, PlainFieldPassesTheTurn) {
    // Ana is moved off field 0 so the field is free for seat 3.
    h.s.naPotezu = 3;
    h.s.pozicija[0] = 4;
    // From 29 a roll of 1 gives 30, which wraps round to field 0.
    h.s.pozicija[3] = 29;
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    // The gold is set after the load, so the win test of the load itself does not fire.
    h.s.zlato[3] = 100;
    clickDie(h, w, 1);

    EXPECT_EQ(h.dialogs.messages, texts({"1"}));
    EXPECT_TRUE(h.s.pozicija[3].equals(0));
    EXPECT_EQ(h.s.naPotezu, 0);
    EXPECT_EQ(h.forms.loaded<pobeda>(), nullptr);
    EXPECT_EQ(w->Label2->text(), "Ana");
    // Seat 3's armour is 3 in the starting state, shown as chainmail.gif; the field it left shows
    // plain ground again.
    EXPECT_EQ(w->Image1[0]->source(), file("chainmail.gif"));
    EXPECT_EQ(w->Image1[29]->source(), file("polje.gif"));
}

TEST(PlayfieldWin, ComesBeforeTheTurnLabelAndTheInquisition) {
    struct Case {
        Dynamic gold;
        std::int16_t target;
        bool wins;
    };
    // The gold must equal the target exactly: 101 and 99 both miss 100. Empty gold counts as 0 and
    // so meets a target of 0.
    const Case cases[] = {
        {100, 100, true}, {101, 100, false}, {99, 100, false}, {Dynamic(), 0, true}, {0, 0, true}};
    for (const Case& c : cases) {
        Harness h;
        prepare(h);
        // Before Form_Load runs again, the state is changed so that seat 2 is on turn and held by
        // the inquisition.
        Form1* w = h.forms.show<Form1>();  // Ana on turn, nobody winning
        ASSERT_NE(w, nullptr);
        h.s.naPotezu = 2;
        h.s.zlato[2] = c.gold;
        h.s.krajIgre = c.target;
        h.s.inkvizicija[2] = 1;
        w->Form_Load();

        SCOPED_TRACE(c.gold.toText().toStdString() + " of " + std::to_string(c.target));
        // A win opens pobeda before anything else happens. The label keeps Ana from the first
        // load, no message appears, the inquisition mark stays and the turn does not move.
        EXPECT_EQ(h.forms.loaded<pobeda>() != nullptr, c.wins);
        if (c.wins) {
            EXPECT_EQ(w->Label2->text(), "Ana");
            EXPECT_TRUE(h.dialogs.messages.empty());
            EXPECT_TRUE(h.s.inkvizicija[2].equals(1));
            EXPECT_EQ(h.s.naPotezu, 2);
        } else {
            EXPECT_EQ(h.dialogs.messages.size(), 1u);
            // Without a win the inquisition message is shown and the turn moves on to seat 3,
            // Deki.
            EXPECT_EQ(w->Label2->text(), "Deki");
        }
    }
}

TEST_F(Playfield, InquisitionSkipsEachHeldSeat) {
    h.s.inkvizicija[0] = 1;
    h.s.inkvizicija[1] = 1;
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    // Each held seat gives its own message, in seat order, before the turn settles.
    EXPECT_EQ(h.dialogs.messages,
              texts({"Na potezu je Ana,ali njega trenutno muchi inkvizicija...",
                     "Na potezu je Boris,ali njega trenutno muchi inkvizicija..."}));
    for (int seat : {0, 1}) {
        EXPECT_TRUE(h.s.inkvizicija[seat].isNumber());
        // The mark is cleared to the number 0, not to an empty value.
        EXPECT_TRUE(h.s.inkvizicija[seat].equals(0));
    }
    EXPECT_EQ(h.s.naPotezu, 2);
    EXPECT_EQ(w->Label2->text(), "Cica");
}

TEST_F(Playfield, SeatAfterASkipIsTestedForTheWin) {
    h.s.inkvizicija[0] = 1;
    // Seat 1 holds the target, so reaching it after the skip opens the winner window straight
    // away.
    h.s.zlato[1] = 100;
    h.forms.show<Form1>();
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.s.naPotezu, 1);
    EXPECT_NE(h.forms.loaded<pobeda>(), nullptr);
}

// Seats 2 and 3 share field 7, and only seat 2 carries a shield and a weapon.
TEST_F(Playfield, SharedFieldCombinesTheSeats) {
    h.s.pozicija[2] = 7;
    h.s.pozicija[3] = 7;
    h.s.stit[2] = "crveni stit";
    // Seat 3's shield and weapon are empty text, not unset values.
    h.s.stit[3] = "";
    h.s.oruzje[3] = "";
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    // The armour and the face come from seat 3, the higher seat, while seat 2's crveni stit gives
    // crvenistit.gif and seat 2's starting weapon gives dagger.gif.
    EXPECT_EQ(w->Image1[7]->source(), file("chainmail.gif"));
    EXPECT_EQ(w->Image2[7]->source(), face(3));
    EXPECT_EQ(w->Image7[7]->source(), file("crvenistit.gif"));
    EXPECT_EQ(w->Image4[7]->source(), file("dagger.gif"));
}

TEST_F(Playfield, SeatsNeverCreatedStayOffTheTrack) {
    // Seats 2 and 3 stand on 21 and 11 in the starting state but were never created, so those
    // fields stay plain.
    h.s.seatCreated = {true, true, false, false};
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    for (int field : {21, 11}) {  // where seats 2 and 3 would stand
        EXPECT_EQ(w->Image1[field]->source(), file("polje.gif"));
        EXPECT_EQ(w->Image4[field]->source(), file("providno.gif"));
        EXPECT_TRUE(w->Image2[field]->isHidden());
    }
    // Field 1 still shows Boris's armour, 1 in the starting state, as robe.gif.
    EXPECT_EQ(w->Image1[1]->source(), file("robe.gif"));
}

TEST_F(Playfield, OccupiedFieldStartsTheBattleOnly) {
    h.s.pozicija[0] = 5;
    // Seats 1 and 3 both stand on the coin field Ana is about to reach.
    h.s.pozicija[1] = 8;
    h.s.pozicija[3] = 8;
    h.s.tipPolja[8] = kCoin;
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    clickDie(h, w, 3, [&] { h.random.willDraw(15, 1); });  // the battle's background

    EXPECT_EQ(h.dialogs.messages.front(), "3");
    // protivnik is seat 1 here, the lower of the two seats standing on field 8.
    EXPECT_TRUE(h.s.protivnik.equals(1));
    EXPECT_EQ(h.s.naPotezu, 0);
    // An occupied field only starts the battle: the coin is not collected and the turn stays with
    // Ana.
    EXPECT_TRUE(h.s.zlato[0].isEmpty());
    // The playfield is unloaded once the battle window opens.
    EXPECT_EQ(h.forms.loaded<Form1>(), nullptr);
    borba* b = h.forms.loaded<borba>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->Label8->text(), "");
    EXPECT_EQ(b->oblak->source(), file("providno.gif"));
    EXPECT_TRUE(b->Command1->isEnabled());
    EXPECT_TRUE(b->Command2->isEnabled());
    // Of the battle's four buttons, only Command3 starts disabled.
    EXPECT_FALSE(b->Command3->isEnabled());
    EXPECT_TRUE(b->Command4->isEnabled());
}

TEST(PlayfieldDispatch, FindAndDangerFieldsOpenTheirWindows) {
    for (const char* type : {kNagrada, kOpasnost}) {
        Harness h;
        prepare(h);
        h.s.pozicija[0] = 5;
        // The two field types are run through the same setup in turn, each in a harness of its
        // own.
        h.s.tipPolja[8] = type;
        Form1* w = h.forms.show<Form1>();
        ASSERT_NE(w, nullptr);
        const bool find = type == kNagrada;
        // Each window takes its own draws while it loads, queued after the die.
        clickDie(h, w, 3, [&] {
            if (find) {
                h.random.willDraw(11, 1);
            } else {
                h.random.willDraw(5, 1);
                h.random.willDrawFromZero(1, 0);
            }
        });

        SCOPED_TRACE(type);
        EXPECT_EQ(h.forms.loaded<Nagrade>() != nullptr, find);
        EXPECT_EQ(h.forms.loaded<opasnost>() != nullptr, !find);
        EXPECT_EQ(h.dialogs.messages.front(), "3");
        EXPECT_EQ(h.s.naPotezu, 0);  // the window passes the turn when it closes
    }
}

TEST_F(Playfield, ButtonsOpenOptionsAndInventory) {
    Form1* w = h.forms.show<Form1>();
    ASSERT_NE(w, nullptr);
    // Clicking either side button changes no game state.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_NE(h.forms.loaded<opcije>(), nullptr);
    ASSERT_NE(h.forms.loaded<inventar>(), nullptr);
    EXPECT_TRUE(h.forms.loaded<opcije>()->isVisible());
    EXPECT_TRUE(h.forms.loaded<inventar>()->isVisible());
    // Options and inventory open beside the playfield, which stays loaded with the same turn.
    EXPECT_EQ(h.forms.loaded<Form1>(), w);
    EXPECT_EQ(h.s.naPotezu, 0);
}

}  // namespace
