#include <gtest/gtest.h>

#include <QTest>

#include "battle/borba.h"
#include "battle/rules.h"
#include "playfield/Form1.h"
#include "support/Design.h"
#include "support/Harness.h"

using battle::Outcome;

// ---- The window ----------------------------------------------------------------------------

namespace {

// The rolls of one strike, in the order the strike draws them.
struct Strike {
    int sound = 1;       // attack sound 1..3
    int attack = 1;      // 1..6
    int defence = 1;     // 1..6
    int shield = 0;      // the defender's shield roll, when he has a shield
    int damage = 0;      // when the shield does not hold
    int taunt = 1;       // 1..10
    int tauntSound = 1;  // drawn for a hit (1..5) and a shield block (1..3)
};

class BattleWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        h.createFourSeats();
        for (int seat = 0; seat < 4; ++seat) h.s.zvucnaTema[seat] = QString("tema%1").arg(seat);
    }

    QString file(const char* name) const { return h.assets.file(name); }

    // Opens the duel between two seats on one field.
    void open(int left, int right, int background = 7) {
        h.s.naPotezu = static_cast<std::int16_t>(left);
        h.s.protivnik = right;
        h.s.pozicija[left] = h.s.pozicija[right];
        h.random.willDraw(15, background);
        w = borba::openDuel(h.env);
        ASSERT_NE(w, nullptr);
    }

    // Queues the rolls of a strike and clicks the striker's "Udri".
    void strike(bool right, const Strike& st) {
        const int attacker = right ? h.s.protivnik.toNumber() : h.s.naPotezu;
        const int defender = right ? h.s.naPotezu : h.s.protivnik.toNumber();
        h.random.willDraw(3, st.sound);
        h.random.willDraw(6, st.attack);
        h.random.willDraw(6, st.defence);
        const int sides = battle::shieldDie(h.s.stit[defender]);
        if (sides) h.random.willDraw(sides, st.shield);
        const int shieldRoll = sides ? st.shield : 0;
        const Outcome o = battle::strikeOutcome(st.attack, st.defence, shieldRoll);
        if (o != Outcome::ShieldBlock)
            h.random.willDrawFromZero(h.s.snagaOruzja[attacker].toNumber() + 1, st.damage);
        h.random.willDraw(10, st.taunt);
        if (const int n = battle::tauntSoundDraw(o)) h.random.willDraw(n, st.tauntSound);
        QTest::mouseClick(right ? w->Command3 : w->Command1, Qt::LeftButton);
        EXPECT_TRUE(h.random.fractions.empty());
    }

    void expectButtons(bool c1, bool c2, bool c3, bool c4) const {
        EXPECT_EQ(w->Command1->isEnabled(), c1);
        EXPECT_EQ(w->Command2->isEnabled(), c2);
        EXPECT_EQ(w->Command3->isEnabled(), c3);
        EXPECT_EQ(w->Command4->isEnabled(), c4);
    }

    using Played = std::pair<QString, Sound::Mode>;
    static Played bg(const QString& path) { return {path, Sound::Mode::Background}; }

    Harness h;
    borba* w = nullptr;
};

TEST_F(BattleWindow, OpensWithBothFightersAndOneBackgroundDrawnWithoutReseeding) {
    h.s.oruzje[2] = "";  // Cica (left) without weapon or shield; Deki with spear, blue shield
    h.s.zdravlje[2] = 1;
    h.s.zdravlje[3] = 7;
    h.s.snagaOruzja[2] = 3;
    open(2, 3, 12);

    EXPECT_EQ(h.random.reseeds, 0);
    EXPECT_EQ(h.s.pozadinaBroj, 12);
    EXPECT_EQ(h.s.pozadinaIme, "12");
    EXPECT_EQ(h.s.pozadinaIzabrana, 1);
    EXPECT_EQ(w->pozadina->source(), h.assets.path("\\pozadine\\12.jpg"));
    EXPECT_EQ(h.s.stitBacanje, 0);

    EXPECT_EQ(w->Image1->source(), file("leather.gif"));
    EXPECT_EQ(w->Image2->source(), file("chainmail.gif"));
    EXPECT_EQ(w->Image3->source(), h.assets.path("\\lice09.gif"));
    EXPECT_EQ(w->Image4->source(), h.assets.path("\\lice13.gif"));
    EXPECT_EQ(w->Image5->source(), file("providno.gif"));
    EXPECT_EQ(w->Image6->source(), file("spear.gif"));
    EXPECT_EQ(w->Image7->source(), file("providno.gif"));
    EXPECT_EQ(w->Image8->source(), file("plavistit.gif"));
    EXPECT_FALSE(w->Image7->stretched());
    EXPECT_FALSE(w->Image6->stretched());
    EXPECT_TRUE(w->Image5->stretched());
    EXPECT_TRUE(w->Image8->stretched());
    EXPECT_EQ(w->Label5->text(), "Cica");
    EXPECT_EQ(w->Label6->text(), "Deki");
    EXPECT_EQ(w->Label2->text(), "1");  // health 1 fights on
    EXPECT_EQ(w->Label4->text(), "7");
    EXPECT_EQ(w->Label7->text(), "Protiv");
    // Powers for all four seats; the unarmed fighter keeps his former power.
    const int powers[] = {2, 3, 3, 4};
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(h.s.snagaOruzja[seat], Dynamic(powers[seat]));

    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Label8->text(), "");
    EXPECT_EQ(w->oblak->source(), file("providno.gif"));
    EXPECT_FALSE(w->Timer1->isActive());  // silent until the first strike

    // Front to back: the frame, the buttons, the speech, the pictures, the background.
    expectStacking({w->Frame1, w->Command1, w->Command2, w->Command3, w->Command4, w->Label8,
                    w->Image7, w->Image8, w->Image3, w->Image1, w->Image4, w->Image2, w->Image5,
                    w->Image6, w->oblak, w->pozadina});
    EXPECT_EQ(w->Label5->parent(), w->Frame1);
}

TEST_F(BattleWindow, ShieldsOnBothSidesAndTheSameArmourShowsTheSameBody) {
    h.s.oklop[0] = 3;
    h.s.stit[0] = "plavi stit";
    h.s.stit[3] = "crveni stit";
    open(3, 0);
    EXPECT_EQ(w->Image7->source(), file("crvenistit.gif"));
    EXPECT_EQ(w->Image8->source(), file("plavistit.gif"));
    EXPECT_EQ(w->Image1->source(), file("chainmail.gif"));
    EXPECT_EQ(w->Image2->source(), file("chainmail.gif"));
}

TEST_F(BattleWindow, DuelToALeftWinWithEverySpoilTaken) {
    // Ana (sword, no shield, gold 5) against Boris (axe, robe, red shield, gold never set).
    h.s.zlato[0] = 5;
    h.s.zdravlje[1] = 1;
    open(0, 1);
    const QString background = w->pozadina->source();

    strike(false, {.sound = 2, .attack = 2, .defence = 5, .shield = 1, .damage = 2, .taunt = 3});
    EXPECT_EQ(h.s.zvukIzbor, 2);
    EXPECT_EQ(h.s.zdravlje[1], Dynamic(1));  // a miss takes no health
    expectButtons(false, false, true, true);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 6000);
    EXPECT_EQ(w->Label8->text(), "Pazi,zamalo komshiju da zakachish!");

    strike(true,
           {.sound = 3, .attack = 6, .defence = 1, .damage = 3, .taunt = 10, .tauntSound = 5});
    EXPECT_EQ(h.s.zvukIzbor2, 3);
    EXPECT_EQ(h.s.zvukIzbor, 5);
    EXPECT_EQ(h.s.zdravlje[0], Dynamic(7));
    EXPECT_EQ(w->Label2->text(), "7");
    expectButtons(true, true, false, false);

    strike(false, {.sound = 1,
                   .attack = 4,
                   .defence = 4,
                   .shield = 4,
                   .taunt = 2,
                   .tauntSound = 3});  // the red shield holds
    EXPECT_EQ(h.s.zdravlje[1], Dynamic(1));
    EXPECT_EQ(w->Label8->text(), "Kuku al si se odbio ko muda od labuda!");

    strike(true, {.sound = 1, .attack = 2, .defence = 2, .damage = 1, .taunt = 5});  // parry
    h.dialogs.answers = {"da", "da", "da"};
    strike(false, {.sound = 3,
                   .attack = 5,
                   .defence = 2,
                   .shield = 2,
                   .damage = 2,
                   .taunt = 7,
                   .tauntSound = 4});
    EXPECT_EQ(w->pozadina->source(), background);  // one background for the whole battle
    EXPECT_EQ(w->Label4->text(), "0");             // the loser's health shows 0, not -1
    EXPECT_EQ(w->Label8->text(), "Gilipteru jedan!Dofaticu te ja!");

    const std::vector<QString> messages = {
        "Ana promasuje!",        "Boris udara!3 ostecenja!", "Boris se odbranio shtitom!",
        "Ana parira napad.",     "Ana udara!2 ostecenja!",   "Ana je pobedio!!",
        "Ana dobija  zlatnika.",
    };
    EXPECT_EQ(h.dialogs.messages, messages);
    const std::vector<QString> prompts = {"Da li zelite da uzmete i axe?",
                                          "Da li zelite da uzmete i protivnikov oklop?",
                                          "Da li zelite da uzmete i crveni stit?"};
    EXPECT_EQ(h.dialogs.prompts, prompts);
    const std::vector<Played> sounds = {
        bg("tema0\\fireball.wav"),
        bg("tema1\\stupid.wav"),
        {"tema1\\WATCHTHIS.wav", Sound::Mode::Wait},
        bg("tema0\\ow2.wav"),
        bg("tema0\\fire.wav"),
        bg("tema1\\missed.wav"),
        {"tema1\\fire.wav", Sound::Mode::Wait},
        bg("tema0\\missed.wav"),  // Boris's parry: the pick the shield block before it left
        bg("tema0\\watchthis.wav"),
        bg("tema1\\YOULLREGRETTHAT.wav"),
        bg("tema0\\victory.wav"),
    };
    EXPECT_EQ(h.sound.played, sounds);

    EXPECT_EQ(h.s.oruzje[0], Dynamic("axe"));
    EXPECT_EQ(h.s.oklop[0], Dynamic(1));
    EXPECT_EQ(h.s.stit[0], Dynamic("crveni stit"));
    EXPECT_EQ(h.s.zlato[0], Dynamic(5));
    EXPECT_EQ(h.s.zdravlje[0], Dynamic(7));  // the winner is not healed
    EXPECT_EQ(h.s.pozicija[0], Dynamic(1));  // and stays on the field of the battle
    EXPECT_EQ(h.s.zdravlje[1], Dynamic(10));
    EXPECT_EQ(h.s.pozicija[1], Dynamic(0));
    EXPECT_EQ(h.s.zlato[1], Dynamic(0));
    EXPECT_EQ(h.s.oruzje[1], Dynamic(""));
    EXPECT_EQ(h.s.oklop[1], Dynamic(0));
    EXPECT_EQ(h.s.stit[1], Dynamic(""));
    EXPECT_EQ(h.s.naPotezu, 1);
    EXPECT_EQ(h.s.pozadinaIzabrana, 0);
    EXPECT_EQ(h.forms.loaded<borba>(), nullptr);
    EXPECT_NE(h.forms.loaded<Form1>(), nullptr);
}

TEST_F(BattleWindow, RightWinNoShieldQuestionWhenTheLoserHasNone) {
    // Cica (dagger, no shield, health 1, gold 7) against Deki (spear, blue shield).
    h.s.zdravlje[2] = 1;
    h.s.zlato[2] = 7;
    open(2, 3);
    strike(false, {.sound = 1,
                   .attack = 1,
                   .defence = 3,
                   .shield = 1,
                   .taunt = 1,
                   .tauntSound = 2});  // shield roll 1 holds against 1
    h.dialogs.answers = {"Da", " da"};
    strike(true, {.sound = 2,
                  .attack = 3,
                  .defence = 1,
                  .damage = 1,
                  .taunt = 9,
                  .tauntSound = 1});  // health exactly 0 ends the battle

    EXPECT_EQ(w->Label2->text(), "0");
    const std::vector<QString> messages = {"Deki se odbranio shtitom!", "Deki udara!1 ostecenja!",
                                           "Deki je pobedio!!", "Deki dobija 7 zlatnika."};
    EXPECT_EQ(h.dialogs.messages, messages);
    const std::vector<QString> prompts = {"Da li zelite da uzmete i dagger?",
                                          "Da li zelite da uzmete i protivnikov oklop?"};
    EXPECT_EQ(h.dialogs.prompts, prompts);
    ASSERT_FALSE(h.sound.played.empty());
    EXPECT_EQ(h.sound.played.back(), bg("tema3\\victory.wav"));
    EXPECT_EQ(h.s.oruzje[3], Dynamic("spear"));  // "Da" and " da" are no
    EXPECT_EQ(h.s.oklop[3], Dynamic(3));
    EXPECT_EQ(h.s.zlato[3], Dynamic(7));
    EXPECT_EQ(h.s.zdravlje[2], Dynamic(10));
    EXPECT_EQ(h.s.naPotezu, 3);  // the turn passes on from the left fighter
    EXPECT_EQ(h.forms.loaded<borba>(), nullptr);
    EXPECT_NE(h.forms.loaded<Form1>(), nullptr);
}

TEST_F(BattleWindow, RetreatOfEachSide) {
    struct Case {
        bool right;
        int left, opponent, place, roll, field;
        const char* message;
        int next;
    };
    const Case cases[] = {{false, 0, 2, 12, 6, 6, "Ana je pobegao!!!", 1},
                          {true, 3, 1, 0, 1, 27, "Boris je pobegao!!!", 0}};
    for (const Case& c : cases) {
        h.sound.played.clear();
        h.dialogs.messages.clear();
        h.s.zdravlje[c.left] = 2;
        h.s.pozicija[c.opponent] = c.place;
        open(c.left, c.opponent);
        h.random.willDraw(6, c.roll);
        QTest::mouseClick(c.right ? w->Command4 : w->Command2, Qt::LeftButton);

        const int fled = c.right ? c.opponent : c.left;
        const int stayed = c.right ? c.left : c.opponent;
        EXPECT_EQ(h.dialogs.messages, std::vector<QString>{c.message});
        if (c.right)
            EXPECT_TRUE(h.sound.played.empty());
        else
            EXPECT_EQ(h.sound.played,
                      std::vector<Played>{bg(h.assets.path("\\zvuk\\american\\coward.wav"))});
        EXPECT_EQ(h.s.pozicija[fled], Dynamic(c.field));
        EXPECT_EQ(h.s.pozicija[stayed], Dynamic(c.place));
        EXPECT_EQ(h.s.zdravlje[c.left], Dynamic(2));  // health is not restored
        EXPECT_EQ(h.s.naPotezu, c.next);
        EXPECT_EQ(h.s.pozadinaIzabrana, 0);
        EXPECT_EQ(h.forms.loaded<borba>(), nullptr);
        EXPECT_NE(h.forms.loaded<Form1>(), nullptr);
        h.forms.unload<Form1>();
        Harness::flush();
    }
}

TEST_F(BattleWindow, NextBattleDrawsANewBackground) {
    open(0, 2, 4);
    h.random.willDraw(6, 1);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    Harness::flush();
    open(1, 3, 9);
    EXPECT_EQ(w->pozadina->source(), h.assets.path("\\pozadine\\9.jpg"));
    EXPECT_EQ(h.random.reseeds, 0);
}

TEST_F(BattleWindow, ParrySoundsFollowThePickLeftInZvukIzbor) {
    open(0, 2);  // Ana (sword) against Cica (dagger), no shields
    strike(false, {.sound = 2, .attack = 3, .defence = 3, .taunt = 6});
    EXPECT_EQ(h.sound.played.back(), bg("tema2\\boring.wav"));
    EXPECT_EQ(w->Label8->text(), "Klikni na dugme `povlacenje` sledeci put");
    EXPECT_EQ(w->oblak->source(), file("oblacak1.gif"));

    strike(true, {.sound = 1,
                  .attack = 5,
                  .defence = 2,
                  .damage = 0,
                  .taunt = 1,
                  .tauntSound = 4});  // a hit of 0 leaves Ana's health; pick 4 stays
    EXPECT_EQ(h.dialogs.messages.back(), "Cica udara!0 ostecenja!");
    EXPECT_EQ(h.s.zdravlje[0], Dynamic(10));
    EXPECT_EQ(w->oblak->source(), file("oblacak.gif"));

    strike(false,
           {.sound = 3, .attack = 6, .defence = 1, .damage = 1, .taunt = 1, .tauntSound = 4});
    const std::size_t before = h.sound.played.size();
    strike(true, {.sound = 1, .attack = 2, .defence = 2, .taunt = 8});
    EXPECT_EQ(h.dialogs.messages.back(), "Ana parira napad.");
    EXPECT_EQ(w->Label8->text(), "Smor smoor smooooor!!!!");
    ASSERT_EQ(h.sound.played.size(), before + 1);  // only the attack sound
    EXPECT_EQ(h.sound.played.back().first, "tema2\\fire.wav");
    EXPECT_EQ(h.random.reseeds, 4);  // one reseed per taunt
}

TEST_F(BattleWindow, TimerTickClearsTheCloud) {
    open(1, 3);
    strike(false,
           {.sound = 1, .attack = 2, .defence = 6, .shield = 3, .taunt = 4, .tauntSound = 1});
    EXPECT_EQ(w->Label8->text(), "Di ti bre ochi?");
    EXPECT_TRUE(w->Label8->isVisible());
    EXPECT_EQ(w->oblak->source(), file("oblacak1.gif"));
    ASSERT_TRUE(w->Timer1->isActive());

    // The timer's own signal, as a tick six seconds on would send it.
    const auto tick = [&] { ASSERT_TRUE(QMetaObject::invokeMethod(w->Timer1, "timeout")); };
    tick();
    EXPECT_EQ(w->Label8->text(), "");
    EXPECT_EQ(w->oblak->source(), file("providno.gif"));
    EXPECT_TRUE(w->Label8->isVisible());
    tick();  // a tick on a clear cloud changes nothing
    EXPECT_EQ(w->Label8->text(), "");
    EXPECT_EQ(w->oblak->source(), file("providno.gif"));
}

TEST_F(BattleWindow, LoserWithoutAWeaponIsStillAskedForIt) {
    // Ana (sword) against Cica, who has lost her weapon and has 1 health left.
    h.s.oruzje[2] = "";
    h.s.zdravlje[2] = 1;
    open(0, 2);
    h.dialogs.answers = {"da", "ne"};
    strike(false, {.attack = 6, .defence = 1, .damage = 1});
    const std::vector<QString> prompts = {"Da li zelite da uzmete i ?",
                                          "Da li zelite da uzmete i protivnikov oklop?"};
    EXPECT_EQ(h.dialogs.prompts, prompts);
    EXPECT_EQ(h.s.oruzje[0], Dynamic(""));  // "da" leaves the winner without a weapon
}

// Damage is the weapon's alone: the armour value of the damage rule is never written, so a
// defender in plate takes what one in his clothes takes.
TEST_F(BattleWindow, ArmourNeverChangesTheDamage) {
    for (int armour : {0, 4}) {
        SCOPED_TRACE(armour);
        h.s.oklop[2] = armour;
        h.s.zdravlje[2] = 10;
        h.s.pozadinaIzabrana = 0;
        open(0, 2);  // Ana's sword against Cica, who carries no shield
        strike(false, {.attack = 6, .defence = 1, .damage = 2});
        EXPECT_EQ(h.dialogs.messages.back(), "Ana udara!2 ostecenja!");
        EXPECT_EQ(h.s.zdravlje[2], Dynamic(8));
        h.forms.unload<borba>();
        Harness::flush();
    }
    for (const Dynamic& value : h.s.oklopVrednost) EXPECT_TRUE(value.isEmpty());
}

}  // namespace
