// What holds across the windows: their design boxes, and the roads by which a window hands the
// turn back to the playfield.
#include <gtest/gtest.h>

#include <QFrame>
#include <QTest>
#include <functional>

#include "battle/borba.h"
#include "events/Nagrade.h"
#include "events/inventar.h"
#include "events/opasnost.h"
#include "playfield/Form1.h"
#include "shell/Form2.h"
#include "shell/Kreiranje.h"
#include "shell/credits.h"
#include "shell/opcije.h"
#include "shell/pobeda.h"
#include "support/Click.h"
#include "support/Design.h"
#include "support/Harness.h"

namespace {

// The controls of a window: its own children and those of the frames that hold controls.
std::vector<const QWidget*> controlsOf(const QWidget& window) {
    std::vector<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(w);
        if (QString(w->metaObject()->className()) == "QFrame")
            for (const QWidget* inner : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                controls.push_back(inner);
    }
    return controls;
}

// Loads and shows the window and compares each control with a window just built from its
// design. A picture shown at its own size keeps its top-left corner.
template <class T>
void expectDesignBoxesKept(Harness& h) {
    SCOPED_TRACE(typeid(T).name());
    const T design(h.env);
    T* shown = h.forms.show<T>();
    ASSERT_NE(shown, nullptr);
    const std::vector<const QWidget*> before = controlsOf(design);
    const std::vector<const QWidget*> after = controlsOf(*shown);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto* picture = dynamic_cast<const Picture*>(after[i]);
        if (picture && !picture->stretched())
            EXPECT_EQ(after[i]->pos(), before[i]->pos()) << controlName(after[i]);
        else
            EXPECT_EQ(after[i]->geometry(), before[i]->geometry()) << controlName(after[i]);
    }
    h.forms.unload<T>();
    Harness::flush();
}

}  // namespace

TEST(AllWindows, EveryControlKeepsItsDesignBoxWhenLoadedAndShown) {
    Harness h;
    h.createFourSeats();
    h.s.protivnik = 1;
    h.s.oruzje[1] = "";  // a fighter without a weapon shows the transparent picture instead

    expectDesignBoxesKept<Form1>(h);
    expectDesignBoxesKept<pobeda>(h);
    h.random.willDraw(15, 3);
    expectDesignBoxesKept<borba>(h);
    h.random.willDraw(5, 3);
    h.random.willDrawFromZero(1, 0);
    expectDesignBoxesKept<opasnost>(h);
    h.random.willDraw(11, 4);
    expectDesignBoxesKept<Nagrade>(h);
    expectDesignBoxesKept<inventar>(h);
    expectDesignBoxesKept<opcije>(h);
    expectDesignBoxesKept<credits>(h);
    expectDesignBoxesKept<Form2>(h);
    expectDesignBoxesKept<Kreiranje>(h);
}

// A window hands the turn back to Boris, who holds the gold target: the winner window takes
// the playfield's place, and nothing brings the playfield back over it.
TEST(HandOver, WinReachedOnTheWayBackKeepsThePlayfieldClosed) {
    struct Road {
        const char* name;
        std::function<void(Harness&)> land;  // sets the field and queues the draws of the move
        std::function<void(Harness&)> leave;
    };
    const auto findField = [](Harness& h) {
        h.s.tipPolja[3] = kNagrada;
        h.random.willDraw(6, 3);
        h.random.willDraw(11, 1);
    };
    const auto duelWithCica = [](Harness& h) {
        h.s.pozicija[0] = 18;  // three fields short of Cica
        h.random.willDraw(6, 3);
        h.random.willDraw(15, 1);
    };
    const Road roads[] = {
        {"find taken", findField,
         [](Harness& h) {
             h.random.willDraw(100, 1);
             click(h.forms.loaded<Nagrade>()->Command1);
         }},
        {"find left", findField, [](Harness& h) { click(h.forms.loaded<Nagrade>()->Command2); }},
        {"danger",
         [](Harness& h) {
             h.s.tipPolja[3] = kOpasnost;
             h.random.willDraw(6, 3);
             h.random.willDraw(5, 1);
             h.random.willDrawFromZero(1, 0);
         },
         [](Harness& h) { click(h.forms.loaded<opasnost>()->Command1); }},
        {"won duel", duelWithCica,
         [](Harness& h) {
             h.s.zdravlje[2] = 1;
             h.random.willDraw(3, 1);           // attack sound
             h.random.willDraw(6, 6);           // attack
             h.random.willDraw(6, 1);           // defence
             h.random.willDrawFromZero(3, 1);   // damage with the sword
             h.random.willDraw(10, 1);          // taunt
             h.random.willDraw(5, 1);           // hit sound
             h.dialogs.answers = {"ne", "ne"};  // Cica carries no shield
             click(h.forms.loaded<borba>()->Command1);
         }},
        {"retreat", duelWithCica,
         [](Harness& h) {
             h.random.willDraw(6, 2);
             click(h.forms.loaded<borba>()->Command2);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Harness h;
        h.createFourSeats();
        for (int field = 1; field < 30; ++field) h.s.tipPolja[field] = kPolje;
        h.s.zlato[1] = h.s.krajIgre;
        Form1* playfield = h.forms.show<Form1>();
        ASSERT_NE(playfield, nullptr);
        road.land(h);
        click(playfield->Command1);
        ASSERT_EQ(h.forms.loaded<Form1>(), nullptr);
        road.leave(h);

        EXPECT_EQ(h.s.naPotezu, 1);
        pobeda* winner = h.forms.loaded<pobeda>();
        ASSERT_NE(winner, nullptr);
        EXPECT_TRUE(winner->isVisible());
        EXPECT_EQ(winner->Label1->text(), "Boris");
        EXPECT_EQ(h.forms.loaded<Form1>(), nullptr);
        EXPECT_EQ(h.forms.loaded<Nagrade>(), nullptr);
        EXPECT_EQ(h.forms.loaded<opasnost>(), nullptr);
        EXPECT_EQ(h.forms.loaded<borba>(), nullptr);
    }
}

// "START" stores the last seat before the playfield's first redraw, so that redraw already
// shows the fourth figure.
TEST(HandOver, StartStoresTheSeatBeforeThePlayfieldsFirstRedraw) {
    Harness h;
    click(h.forms.show<Form2>()->Command1);
    Kreiranje* k = h.forms.loaded<Kreiranje>();
    ASSERT_NE(k, nullptr);
    for (const char* name : {"Ana", "Boris", "Cica"}) {
        k->Text1->setText(name);
        click(k->Command4);
    }
    k->Text1->setText("Deki");
    for (int field = 1; field < 30; ++field) h.random.willDraw(8, 1);
    click(k->Command3);

    Form1* f = h.forms.loaded<Form1>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label2->text(), "Ana");
    EXPECT_TRUE(f->Image2[11]->isVisibleTo(f));  // Deki starts on field 11
    EXPECT_EQ(f->Image2[11]->source(), h.assets.path("\\lice01.gif"));
    EXPECT_EQ(f->Image1[11]->source(), h.assets.file("chainmail.gif"));
}
