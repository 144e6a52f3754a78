/*
 * Tests the danger, find and inventory windows on a four-seat harness with scripted dice, sound
 * and dialogs. Each test starts with the playfield shown. Danger and find tests queue their draws
 * on h.random before showing a window, because the window draws while it loads, and then check
 * that the queue is empty. Design tests compare each window against sizes given in twips.
 * Behaviour tests check the scene, sound, text and seat state, and that leaving a window hands the
 * turn on and brings the playfield back.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "events/Nagrade.h"
#include "events/inventar.h"
#include "events/opasnost.h"
#include "events/rules.h"
#include "platform/twips.h"
#include "playfield/Form1.h"
#include "support/Design.h"
#include "support/Harness.h"
#include "support/SameSeats.h"

namespace {

// ---- windows ----------------------------------------------------------------------------

struct EventWindows : ::testing::Test {
    void SetUp() override {
        h.createFourSeats();
        // An ASSERT in SetUp ends the test before its body runs, since most checks later compare
        // against this playfield.
        ASSERT_NE(h.forms.show<Form1>(), nullptr);
    }

    // Sound paths are built as this theme folder followed by a backslash and the file name, as the
    // checks at 80 and 152 show.
    QString theme(int seat) const { return h.s.zvucnaTema[seat].toText(); }

    // After a danger or find window closed: the turn went on to `seat`, the playfield is
    // back on screen and names him.
    void expectPlayfieldNames(int seat) {
        EXPECT_EQ(h.s.naPotezu, seat);
        Form1* f = h.forms.loaded<Form1>();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Label2->text(), h.s.ime[seat].toText());
    }

    Harness h;
};

TEST_F(EventWindows, DangerDesign) {
    opasnost w(h.env);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    expectDesign(w, "OPASNOST!", twipsSize(9630, 8190),
                 {{w.Command1, twipsRect(3960, 6840, 1455, 735)},
                  {w.Image2, twipsRect(3720, 1680, 1815, 1815)},
                  {w.parelost, twipsRect(1560, 2640, 4095, 3855)},
                  {w.armorpol, twipsRect(2880, 2640, 3735, 3855)},
                  {w.oruzjepol, twipsRect(3960, 2640, 4815, 3615)},
                  {w.stub, twipsRect(1920, 2160, 5295, 3495)},
                  {w.kuche, twipsRect(2700, 2600, 5280, 3345)},
                  {w.Label1, twipsRect(600, 240, 8175, 975)}});
    EXPECT_EQ(w.focusWidget(), w.Command1);
    EXPECT_EQ(w.Command1->text(), "OK");
    EXPECT_TRUE(w.Command1->font().bold());
    EXPECT_EQ(w.Label1->font().pointSizeF(), 14.25);
    EXPECT_EQ(w.Image2->source(), ":/builtin/portrait_small.gif");
    for (Picture* p : {w.parelost, w.armorpol, w.oruzjepol, w.stub, w.kuche}) {
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
        EXPECT_TRUE(p->stretched());
    }
}

TEST_F(EventWindows, DangerLoadStrikesAtOnceAndShowsItsScene) {
    // Ordered by danger number, so danger 1 shows oruzjepol, 3 shows kuche and 5 shows stub; the
    // loop at 84 checks that exactly that scene is visible.
    const char* scenes[] = {"oruzjepol", "armorpol", "kuche", "parelost", "stub"};
    for (int danger = 1; danger <= 5; ++danger) {
        SCOPED_TRACE(danger);
        // Reset on every pass so each danger starts from seat 1 with 50 gold, whatever the last
        // pass left.
        h.s.naPotezu = 1;
        h.s.zlato[1] = 50;
        h.sound.played.clear();
        // Danger first, then the theft. Drawn the other way round these give armour and 35.
        h.random.willDraw(5, danger);
        // The theft amount is queued for every danger because the window draws it whatever the
        // danger is; the check at 83 fails if a draw is left over.
        h.random.willDrawFromZero(50, 17);

        opasnost* w = h.forms.show<opasnost>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(h.forms.loaded<Form1>(), nullptr);
        ASSERT_EQ(h.sound.played.size(), 1u);
        EXPECT_EQ(h.sound.played[0].first, theme(1) + "\\ohdear.wav");
        EXPECT_EQ(h.sound.played[0].second, Sound::Mode::Background);
        EXPECT_EQ(w->Image2->source(), h.assets.folder() + "\\lice05.gif");
        EXPECT_TRUE(h.random.fractions.empty());
        for (Picture* scene : {w->parelost, w->armorpol, w->oruzjepol, w->stub, w->kuche}) {
            EXPECT_EQ(scene->isVisible(), scene->objectName() == scenes[danger - 1])
                << scene->objectName().toStdString();
        }
        // Only danger 4 applies the theft: 50 gold minus the drawn 17 leaves 33.
        if (danger == 4) {
            EXPECT_EQ(w->Label1->text(), "Neko vam je ukrao 17 zlatnika.");
            EXPECT_EQ(h.s.zlato[1].toNumber(), 33);
        }
        // The window is unloaded without pressing OK, and flush runs pending events so the next
        // pass loads a fresh window.
        h.forms.unload<opasnost>();
        Harness::flush();
    }
    // The windows draw only from the scripted queue and never reseed it.
    EXPECT_EQ(h.random.reseeds, 0);
}

TEST_F(EventWindows, DangerOkPassesTheTurnAndBringsThePlayfieldBack) {
    h.s.naPotezu = 3;
    h.random.willDraw(5, 3);
    h.random.willDrawFromZero(1, 0);
    opasnost* w = h.forms.show<opasnost>();
    ASSERT_NE(w, nullptr);
    // Position 8 is read at load and again after OK, which shows that neither step moves the
    // player.
    EXPECT_EQ(h.s.pozicija[3].toNumber(), 8);

    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Seat 3 is the last of four, so the turn wraps to seat 0.
    expectPlayfieldNames(0);
    EXPECT_EQ(h.forms.loaded<opasnost>(), nullptr);
    EXPECT_EQ(h.s.pozicija[3].toNumber(), 8);
}

// The playfield's redraw skips a seat held by the inquisition while it loads; the turn
// label is written after it, so it names the seat after him.
TEST_F(EventWindows, DangerOkWhenTheNextSeatIsHeldByTheInquisition) {
    // The turn starts at seat 0, so the next seat, 1, is the one held.
    h.s.inkvizicija[1] = 1;
    h.random.willDraw(5, 1);
    h.random.willDrawFromZero(1, 0);
    opasnost* w = h.forms.show<opasnost>();
    ASSERT_NE(w, nullptr);
    // The handler is called directly rather than by a mouse click, and it must still pass the
    // turn.
    w->Command1_Click();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0], "Na potezu je Boris,ali njega trenutno muchi inkvizicija...");
    EXPECT_EQ(h.s.inkvizicija[1].toNumber(), 0);
    // Seat 1 is skipped and its hold is cleared to 0, so seat 2 is named: 0 passes to 1, which is
    // held, then to 2.
    expectPlayfieldNames(2);
}

TEST_F(EventWindows, FindDesign) {
    Nagrade w(h.env);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
    expectDesign(w, "Form3", twipsSize(7605, 7965),
                 {{w.Command2, twipsRect(2280, 1320, 1215, 495)},
                  {w.Command1, twipsRect(3840, 1320, 1095, 495)},
                  {w.Image3, twipsRect(2040, 5280, 3255, 4215)},
                  {w.Image1, twipsRect(2400, 3360, 2175, 1935)},
                  {w.Image2, twipsRect(0, 4320, 7500, 3690)},
                  {w.Label1, twipsRect(600, 480, 6015, 735)}});
    EXPECT_EQ(w.focusWidget(), w.Command1);
    EXPECT_EQ(w.Command1->nextInFocusChain(), w.Command2);
    EXPECT_EQ(w.Command1->text(), "Uzmi");
    EXPECT_EQ(w.Command2->text(), "Ostavi");
    EXPECT_EQ(w.Image2->source(), ":/builtin/find_table.gif");
    EXPECT_EQ(w.Image1->source(), ":/builtin/portrait_design.gif");
}

TEST_F(EventWindows, FindTakenGivesTheFindAndPassesTheTurn) {
    h.s.naPotezu = 2;
    // Find 5 of 11 is drawn at load; the label must equal the shared description for 5, and the
    // picture is the gold coins.
    h.random.willDraw(11, 5);
    Nagrade* w = h.forms.show<Nagrade>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(h.forms.loaded<Form1>(), nullptr);
    ASSERT_EQ(h.sound.played.size(), 1u);
    EXPECT_EQ(h.sound.played[0].first, theme(2) + "\\excellent.wav");
    EXPECT_EQ(h.sound.played[0].second, Sound::Mode::Background);
    EXPECT_EQ(w->Image1->source(), h.assets.folder() + "\\lice09.gif");
    EXPECT_EQ(w->Image3->source(), h.assets.folder() + "\\zlatnici.gif");
    EXPECT_EQ(w->Label1->text(), events::findDescription(5));
    EXPECT_TRUE(h.random.fractions.empty());
    // The seat's gold starts empty, not 0, so the 64 checked at 162 comes wholly from the Uzmi
    // draw.
    EXPECT_TRUE(h.s.zlato[2].isEmpty());

    // Taking the find draws once more, out of 100; the 64 becomes seat 2's gold.
    h.random.willDraw(100, 64);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(h.s.zlato[2], Dynamic(64));
    expectPlayfieldNames(3);
    EXPECT_EQ(h.forms.loaded<Nagrade>(), nullptr);
    EXPECT_EQ(h.random.reseeds, 0);
}

TEST_F(EventWindows, FindLeftOrClosedChangesNothingButTheTurn) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Ostavi");
        h.s.naPotezu = 3;
        h.random.willDraw(11, 11);
        Nagrade* w = h.forms.show<Nagrade>();
        ASSERT_NE(w, nullptr);
        // A copy of every seat's state; expectSameSeats then proves that leaving or closing the
        // window changes nothing but the turn.
        const Module1 before = h.s;
        if (closeBox) {
            w->close();
            w->close();  // a second request before the window is gone passes nothing more
        } else
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        expectSameSeats(before, h.s);
        // As at 107, seat 3 wraps to seat 0.
        expectPlayfieldNames(0);
        EXPECT_EQ(h.forms.loaded<Nagrade>(), nullptr);
        // Runs pending events so the unloaded window is gone before the next pass shows a new one.
        Harness::flush();
    }
}

TEST_F(EventWindows, InventoryDesign) {
    inventar w(h.env);
    // Unlike the white danger and find windows, the inventory fills no background of its own.
    EXPECT_FALSE(w.autoFillBackground());
    expectDesign(w, "Inventar", twipsSize(8295, 8790),
                 {{w.Command1, twipsRect(3600, 6840, 1335, 975)},
                  {w.Label8, twipsRect(6240, 7200, 975, 855)},
                  {w.Image2, twipsRect(5280, 3360, 2580, 3870)},
                  {w.Label7, twipsRect(960, 7080, 2055, 255)},
                  {w.Label6, twipsRect(960, 6720, 1815, 375)},
                  {w.Label5, twipsRect(960, 6360, 1935, 375)},
                  {w.Label4, twipsRect(120, 7080, 735, 375)},
                  {w.Label3, twipsRect(120, 6720, 735, 375)},
                  {w.Label2, twipsRect(120, 6360, 735, 375)},
                  {w.Label1, twipsRect(2760, 240, 3255, 735)},
                  {w.Image7, twipsRect(4440, 3000, 1500, 2160)},
                  {w.Image3, twipsRect(3360, 1680, 1695, 1830)},
                  {w.Image1, twipsRect(3000, 2640, 2655, 3735)},
                  {w.Image5, twipsRect(2520, 840, 1215, 3975)}});
    EXPECT_EQ(w.Label4->text(), "Stit:");
    EXPECT_EQ(w.Label3->text(), "Oklop");
    EXPECT_EQ(w.Label2->text(), "Oruzje:");
    EXPECT_EQ(w.Label8->text(), "0");
    EXPECT_FALSE(w.Image7->stretched());
    EXPECT_TRUE(w.Image5->isBlank());
    EXPECT_EQ(w.Image2->source(), ":/builtin/money_bag.gif");
}

TEST_F(EventWindows, InventoryReadsThePlayerOnTurnOnceAtLoad) {
    // This is seat 1's weapon; seat 0, Ana, is on turn, so the first window must not show it.
    h.s.oruzje[1] = "spear";
    inventar* w = h.forms.show<inventar>();
    ASSERT_NE(w, nullptr);
    const QString folder = h.assets.folder();
    EXPECT_EQ(w->Label1->text(), "Ana");
    // Ana's gold is empty and shows as an empty label, while the gold of 0 set at 242 shows as
    // "0".
    EXPECT_EQ(w->Label8->text(), "");
    EXPECT_EQ(w->Image1->source(), folder + "\\noarmor.gif");
    EXPECT_EQ(w->Label6->text(), "Odelo");
    EXPECT_EQ(w->Image5->source(), folder + "\\sword.gif");
    EXPECT_EQ(w->Label5->text(), "sword");
    // With no shield the picture is both blank and has no source.
    EXPECT_TRUE(w->Image7->isBlank());
    EXPECT_EQ(w->Image7->source(), "");
    EXPECT_EQ(w->Label7->text(), "");
    EXPECT_EQ(w->Image3->source(), folder + "\\lice01.gif");
    EXPECT_NE(h.forms.loaded<Form1>(), nullptr) << "the playfield stays";

    // The turn passes and "Inventar" is pressed again: the open window still shows Ana.
    h.s.PredajPotez();
    EXPECT_EQ(h.forms.show<inventar>(), w);
    EXPECT_EQ(w->Label1->text(), "Ana");

    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(h.forms.loaded<inventar>(), nullptr);
    // The window is unloaded and the events flushed, so the next show loads afresh and reads
    // Boris, who is now on turn.
    Harness::flush();

    // A seat that lost a battle (gold 0), carrying the red shield and no weapon.
    h.s.zlato[1] = 0;
    h.s.oruzje[1] = QString();
    w = h.forms.show<inventar>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1->text(), "Boris");
    // A gold of 0 is shown as a number, not left blank.
    EXPECT_EQ(w->Label8->text(), "0");
    EXPECT_EQ(w->Image1->source(), folder + "\\robe.gif");
    EXPECT_EQ(w->Label6->text(), "Mantija");
    EXPECT_TRUE(w->Image5->isBlank());
    EXPECT_EQ(w->Image5->source(), "");
    EXPECT_EQ(w->Label5->text(), "");
    EXPECT_EQ(w->Image7->source(), folder + "\\crvenistit.gif");
    EXPECT_EQ(w->Label7->text(), "crveni stit");
}

}  // namespace
