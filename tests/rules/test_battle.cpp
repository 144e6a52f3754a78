/*
 * Checks the battle rules as plain functions over numbers, Dynamic cells and a Module1 state. It
 * covers the order in which a strike's outcome is decided, the shield die, and the damage drawn
 * from a fraction. It also covers the field a retreat lands on, how weapon powers are refreshed
 * for every seat, the taunt texts and sounds, and how settling a battle moves spoils and resets
 * the loser. Each test builds its inputs directly and compares exact results, so these tests pin
 * down the numbers the windows depend on.
 */
#include <gtest/gtest.h>

#include "battle/rules.h"
#include "state/Module1.h"

using battle::Outcome;

namespace {

// Gives each outcome a label for failure messages. "?" is reached only for a value outside the
// four enumerators.
const char* name(Outcome o) {
    switch (o) {
        case Outcome::ShieldBlock:
            return "shield block";
        case Outcome::Hit:
            return "hit";
        case Outcome::Miss:
            return "miss";
        case Outcome::Parry:
            return "parry";
    }
    return "?";
}

}  // namespace

// ---- Rules ---------------------------------------------------------------------------------

TEST(BattleRules, StrikeOutcomeShieldFirstThenAttackAgainstDefence) {
    struct Case {
        int napad, odbrana, stit;
        Outcome expected;
    };
    // Each case is attack roll, defence roll, shield roll and outcome. In every case listed, a
    // shield roll at least equal to the attack roll blocks, whatever attack against defence would
    // give. For example, 4 against attack 3 blocks a strike that would miss against defence 5, and
    // 4 against 4 still blocks.
    const Case cases[] = {
        {3, 5, 4, Outcome::ShieldBlock},  // the shield is tested before the miss
        {4, 2, 4, Outcome::ShieldBlock},  // ... and before the hit; equal rolls hold
        {6, 6, 6, Outcome::ShieldBlock},  // ... and before the parry
        {4, 2, 3, Outcome::Hit},         {6, 1, 0, Outcome::Hit},   {2, 4, 1, Outcome::Miss},
        {1, 6, 0, Outcome::Miss},        {3, 3, 0, Outcome::Parry}, {3, 3, 2, Outcome::Parry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(battle::strikeOutcome(c.napad, c.odbrana, c.stit), c.expected)
            << c.napad << "/" << c.odbrana << "/" << c.stit;
    // Roll 0 is what shieldDie gives for an empty cell, so every pair of dice must fall through to
    // a hit, miss or parry.
    for (int a = 1; a <= 6; ++a)  // without a shield (roll 0) nothing is ever blocked
        for (int d = 1; d <= 6; ++d)
            EXPECT_NE(battle::strikeOutcome(a, d, 0), Outcome::ShieldBlock);
}

TEST(BattleRules, ShieldDieAndWeaponDamage) {
    // Only the two exact shield keys have a die. The case-changed key, the empty text and the
    // empty cell all give 0, the roll that never blocks.
    EXPECT_EQ(battle::shieldDie(Dynamic("plavi stit")), 3);
    EXPECT_EQ(battle::shieldDie(Dynamic("crveni stit")), 6);
    EXPECT_EQ(battle::shieldDie(Dynamic("")), 0);
    EXPECT_EQ(battle::shieldDie(Dynamic()), 0);
    EXPECT_EQ(battle::shieldDie(Dynamic("Plavi stit")), 0);

    // Each weapon deals 0 up to its power, each value over an equal share of the fractions.
    const Dynamic noArmour;
    // The fractions 0..1 are cut into power + 1 equal parts, and part k deals damage k. With power
    // 2 the share is 1/3: fractions below 1/3 give 0, from 1/3 give 1, and from 2/3 give 2. The
    // second check sits 1e-9 below the next boundary to prove each part ends exactly there.
    for (int power = 1; power <= 4; ++power) {
        const double share = 1.0 / (power + 1);
        for (int k = 0; k <= power; ++k) {
            EXPECT_EQ(battle::damage(power, noArmour, k * share), k) << power;
            EXPECT_EQ(battle::damage(power, noArmour, (k + 1) * share - 1e-9), k) << power;
        }
    }
    // An empty power cell counts as 0, so even the highest fraction deals nothing. With power 4
    // the last fraction alone would give 4, as the loop above shows; armour 2 brings it down to 2.
    EXPECT_EQ(battle::damage(Dynamic(), noArmour, 0.999999), 0);  // no power: never any damage
    EXPECT_EQ(battle::damage(4, 2, 0.999999), 2);                 // an armour value would count
}

TEST(BattleRules, RetreatField) {
    struct Case {
        int p, r, field;
    };
    // Each case is a position, a roll and the field expected, including starts from both ends of
    // the ring, 0 and 29. The double loop then tries every position 0..29 with every roll 1..6 and
    // requires a landing field of 1..28, so a retreat never ends on 0 or 29.
    const Case cases[] = {{0, 1, 27}, {0, 6, 17},  {1, 1, 28}, {2, 1, 1},  {5, 2, 3},
                          {5, 3, 28}, {11, 6, 28}, {12, 6, 6}, {29, 6, 23}};
    for (const Case& c : cases)
        EXPECT_EQ(battle::retreatField(c.p, c.r), c.field) << c.p << "-" << c.r;
    for (int p = 0; p <= 29; ++p)
        for (int r = 1; r <= 6; ++r) {
            const int field = battle::retreatField(p, r);
            EXPECT_TRUE(field >= 1 && field <= 28) << p << "-" << r << " gives " << field;
        }
}

// snagaOruzja keeps its value between refreshes, so a seat whose key matches no weapon keeps its
// old power. Seat 2's empty text keeps 3, and seat 3's "Sword" keeps 2.
TEST(BattleRules, WeaponPowersForEverySeatKeepTheOldPowerOnAnUnknownKey) {
    Module1 s;
    s.oruzje = {Dynamic("dagger"), Dynamic("spear"), Dynamic(""), Dynamic("Sword")};
    s.snagaOruzja[2] = 3;  // carried an axe at an earlier refresh
    s.snagaOruzja[3] = 2;
    battle::setWeaponPowers(s);
    EXPECT_EQ(s.snagaOruzja[0], Dynamic(1));
    EXPECT_EQ(s.snagaOruzja[1], Dynamic(4));
    EXPECT_EQ(s.snagaOruzja[2], Dynamic(3));
    EXPECT_EQ(s.snagaOruzja[3], Dynamic(2));  // the key is compared exactly

    // In a fresh state the seats without a weapon stay empty cells rather than becoming 0, which
    // isEmpty can tell apart.
    Module1 fresh;
    fresh.oruzje[0] = "axe";
    fresh.oruzje[1] = "sword";
    battle::setWeaponPowers(fresh);
    EXPECT_EQ(fresh.snagaOruzja[0], Dynamic(3));
    EXPECT_EQ(fresh.snagaOruzja[1], Dynamic(2));
    EXPECT_TRUE(fresh.snagaOruzja[2].isEmpty());  // never had a weapon: no power at all
}

// Taunts are chosen by outcome and message number 1..10. A few exact texts are pinned, and the
// loop below requires a non-empty text for all forty pairs.
TEST(BattleRules, TauntTextsAndSounds) {
    EXPECT_EQ(battle::taunt(Outcome::Hit, 7), "Gilipteru jedan!Dofaticu te ja!");
    EXPECT_EQ(battle::taunt(Outcome::Miss, 7), "Ne valja ti taj optichar kod koga ides.");
    EXPECT_EQ(battle::taunt(Outcome::Parry, 7), "Ej,otkopcan ti slic!");
    EXPECT_EQ(battle::taunt(Outcome::ShieldBlock, 7), "Pa ako iseces taj stit svaka ti cast.");
    EXPECT_EQ(battle::taunt(Outcome::Hit, 6), "Ahh krvarim...dajte `ultra allways`!");
    EXPECT_EQ(battle::taunt(Outcome::ShieldBlock, 10), "e al s` ti brljiv neki stvor..");
    EXPECT_EQ(battle::taunt(Outcome::Parry, 10), "El da da imam vestine a..a?a???");
    EXPECT_EQ(battle::taunt(Outcome::Hit, 4), "Joj...iskasapi me!#^%@#$&*");

    const Outcome all[] = {Outcome::ShieldBlock, Outcome::Hit, Outcome::Miss, Outcome::Parry};
    for (Outcome o : all)
        for (int n = 1; n <= 10; ++n) EXPECT_FALSE(battle::taunt(o, n).isEmpty()) << name(o) << n;

    // A hit gives 5 and a shield block gives 3. Miss and parry give 0, yet tauntSound still
    // answers for them, as the miss with pick 4 shows.
    EXPECT_EQ(battle::tauntSoundDraw(Outcome::Hit), 5);
    EXPECT_EQ(battle::tauntSoundDraw(Outcome::ShieldBlock), 3);
    EXPECT_EQ(battle::tauntSoundDraw(Outcome::Miss), 0);
    EXPECT_EQ(battle::tauntSoundDraw(Outcome::Parry), 0);
    const char* hits[] = {"\\ouch.wav", "\\ow1.wav", "\\illgetyou.wav", "\\YOULLREGRETTHAT.wav",
                          "\\ow2.wav"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(battle::tauntSound(Outcome::Hit, k), hits[k - 1]);
    EXPECT_EQ(battle::tauntSound(Outcome::Miss, 4), "\\stupid.wav");
    // Parry and shield block share the first three sounds. Picks 4 and 5 of a parry, and pick 0,
    // give the empty path.
    const char* calm[] = {"\\laugh.wav", "\\boring.wav", "\\missed.wav", "", ""};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(battle::tauntSound(Outcome::Parry, k), calm[k - 1]) << k;
        if (k <= 3) {
            EXPECT_EQ(battle::tauntSound(Outcome::ShieldBlock, k), calm[k - 1]);
        }
    }
    EXPECT_EQ(battle::tauntSound(Outcome::Parry, 0), "");
}

// isYes accepts only the exact lowercase text. A change of case, surrounding spaces, the empty
// text and any other word all count as no.
TEST(BattleRules, SpoilsAndTheLosersReset) {
    EXPECT_TRUE(battle::isYes("da"));
    for (const char* no : {"Da", "DA", " da", "da ", "", "ne"}) EXPECT_FALSE(battle::isYes(no));

    Module1 s;  // winner 2, loser 0; neither ever had gold
    s.oruzje[0] = "dagger";
    s.oklop[0] = 1;
    s.stit[0] = "plavi stit";
    s.zdravlje[0] = -3;
    s.pozicija[0] = 14;
    s.oruzje[2] = "spear";
    s.oklop[2] = 4;
    // The winner takes each item whose flag is set, even a worse one: armour 1 replaces armour 4.
    // With the shield flag off, seat 2's shield stays empty. The loser is reset in full: weapon
    // and shield to the empty text, gold, position and armour to 0, and health to 10.
    battle::settle(s, 2, 0, {.weapon = true, .armour = true, .shield = false});
    EXPECT_EQ(s.oruzje[2], Dynamic("dagger"));
    EXPECT_EQ(s.oklop[2], Dynamic(1));  // lower armour taken all the same
    EXPECT_TRUE(s.stit[2].isEmpty());
    EXPECT_EQ(s.zlato[2], Dynamic(0));
    const Dynamic reset[] = {s.oruzje[0],   s.zlato[0], s.pozicija[0],
                             s.zdravlje[0], s.oklop[0], s.stit[0]};
    const Dynamic expected[] = {Dynamic(""), Dynamic(0), Dynamic(0),
                                Dynamic(10), Dynamic(0), Dynamic("")};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(reset[i], expected[i]) << i;
    // Two empty gold cells add up to a stored number 0, not an empty cell, so the loser's gold
    // shows as "0".
    EXPECT_EQ(s.zlato[0].toText(), "0");

    Module1 g;  // the winner's gold is the sum; the loser without a weapon leaves him none
    g.zlato[1] = 40;
    g.zlato[3] = 25;
    g.oruzje[3] = "axe";
    g.stit[1] = "crveni stit";
    // Gold 25 plus 40 gives 65. The loser's weapon cell is empty, so the weapon flag hands the
    // winner nothing and his axe is replaced by an empty weapon.
    battle::settle(g, 3, 1, {.weapon = true, .armour = false, .shield = true});
    EXPECT_EQ(g.zlato[3], Dynamic(65));
    EXPECT_TRUE(g.oruzje[3].toText().isEmpty());
    EXPECT_EQ(g.stit[3], Dynamic("crveni stit"));
}
