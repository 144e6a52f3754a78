/*
 * Checks the Dynamic cell's empty, number and text rules, the 16-bit overflow check, the turn
 * hand-over across created seats, and the equipment lookups from cells.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "state/Equipment.h"
#include "state/Module1.h"

TEST(Dynamic, EmptyCellRules) {
    const Dynamic empty;
    EXPECT_TRUE(empty.isEmpty());
    // An empty cell counts as 0 in arithmetic, so plus(1) gives 1 and minus(5) gives -5. It equals
    // both the number 0 and the empty text.
    EXPECT_EQ(empty.plus(1).toNumber(), 1);
    EXPECT_EQ(empty.minus(5).toNumber(), -5);
    EXPECT_TRUE(empty.equals(0));
    EXPECT_FALSE(empty.equals(1));
    EXPECT_FALSE(empty.equals(100));
    EXPECT_TRUE(empty.equals(""));
    EXPECT_FALSE(empty.equals("polje"));
    EXPECT_EQ(empty.toText(), "");
}

TEST(Dynamic, NumbersAndTexts) {
    EXPECT_EQ(Dynamic(57).toText(), "57");
    EXPECT_EQ(Dynamic(-3).toText(), "-3");
    EXPECT_TRUE(Dynamic("polje").equals("polje"));
    EXPECT_FALSE(Dynamic("polje").equals("Polje"));
    EXPECT_FALSE(Dynamic("polje").equals("polje "));
    // A text never equals a number, not even 0. Text comparison is exact, with case and trailing
    // spaces included.
    EXPECT_FALSE(Dynamic("polje").equals(0));
    // plus throws rather than wrapping past the 32-bit top.
    EXPECT_THROW(Dynamic(2147483647).plus(1), std::overflow_error);
}

TEST(Whole, SixteenBitNeverWraps) {
    EXPECT_EQ(checked16(32767), 32767);
    EXPECT_EQ(checked16(-32768), -32768);
    EXPECT_THROW(checked16(32768), std::overflow_error);
    EXPECT_THROW(checked16(-32769), std::overflow_error);
}

TEST(PredajPotez, CyclesOverFourSeats) {
    Module1 s;
    s.seatCreated = {true, true, true, true};
    // With all four seats created, the turn goes 1, 2, 3, then back to 0.
    const int expected[] = {1, 2, 3, 0, 1};
    for (int next : expected) {
        s.PredajPotez();
        EXPECT_EQ(s.naPotezu, next);
    }
}

TEST(PredajPotez, SkipsSeatsNeverCreated) {
    Module1 s;
    // With only seats 0 and 2 created, seats 1 and 3 are skipped: 0 goes to 2, and 2 back to 0.
    // Clearing every seat brings all four back into play, so 3 simply wraps to 0.
    s.seatCreated = {true, false, true, false};
    s.PredajPotez();
    EXPECT_EQ(s.naPotezu, 2);
    s.PredajPotez();
    EXPECT_EQ(s.naPotezu, 0);
    s.seatCreated = {false, false, false, false};  // before creation every seat plays
    s.naPotezu = 3;
    s.PredajPotez();
    EXPECT_EQ(s.naPotezu, 0);
}

TEST(Equipment, KeysAndPictures) {
    struct Case {
        Dynamic oklop;
        const char* body;
        const char* name;
    };
    // An empty cell counts as level 0, while 5 and -1 fall outside the table and give nullptr for
    // both picture and name.
    const Case cases[] = {{Dynamic(), "noarmor.gif", "Odelo"},
                          {0, "noarmor.gif", "Odelo"},
                          {1, "robe.gif", "Mantija"},
                          {2, "leather.gif", "Kozni oklop"},
                          {3, "chainmail.gif", "Lancani oklop"},
                          {4, "plate.gif", "Plochanik"},
                          {5, nullptr, nullptr},
                          {-1, nullptr, nullptr}};
    for (const Case& c : cases) {
        EXPECT_STREQ(equipment::bodyPicture(c.oklop), c.body) << c.oklop.toText().toStdString();
        EXPECT_STREQ(equipment::armourName(c.oklop), c.name);
    }
    EXPECT_STREQ(equipment::shieldPicture(Dynamic("plavi stit")), "plavistit.gif");
    EXPECT_STREQ(equipment::shieldPicture(Dynamic("crveni stit")), "crvenistit.gif");
    EXPECT_EQ(equipment::shieldPicture(Dynamic()), nullptr);
    EXPECT_EQ(equipment::shieldPicture(Dynamic("")), nullptr);
    // hasWeapon is false for both an empty cell and the empty text. Weapon keys are matched
    // exactly, so "Spear" has power 0.
    EXPECT_FALSE(equipment::hasWeapon(Dynamic()));
    EXPECT_FALSE(equipment::hasWeapon(Dynamic("")));
    EXPECT_TRUE(equipment::hasWeapon(Dynamic("axe")));
    EXPECT_EQ(equipment::weaponPower(Dynamic("dagger")), 1);
    EXPECT_EQ(equipment::weaponPower(Dynamic("spear")), 4);
    EXPECT_EQ(equipment::weaponPower(Dynamic("Spear")), 0);
}
