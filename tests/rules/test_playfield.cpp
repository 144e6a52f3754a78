/*
 * Checks the playfield rules: moving around the ring of 30 fields, finding an opponent on the
 * field reached, and turning draws into field types and tile pictures.
 */
#include <gtest/gtest.h>

#include <array>

#include "playfield/rules.h"
#include "state/Module1.h"

TEST(PlayfieldRules, MoveWrapsAroundTheRing) {
    struct Case {
        int from, roll, to;
    };
    // Positions wrap past 29. For example, 27 plus 5 is 32, which gives 2, and 29 plus 1 gives 0.
    for (const Case c : {Case{27, 5, 2}, {24, 5, 29}, {29, 1, 0}, {0, 6, 6}, {25, 6, 1}})
        EXPECT_EQ(playfield::move(c.from, c.roll), c.to) << c.from << " + " << c.roll;
}

TEST(PlayfieldRules, OpponentIsTheLowestOtherSeatInPlayOnTheField) {
    struct Case {
        std::array<int, 4> places;
        std::array<bool, 4> created;
        int mover, expected;
    };
    const bool all = true;
    // Each case gives the four positions, the created seats, the mover and the expected seat, with
    // field 7 as the target. The cases show seats 0..3 are tried in order, skipping the mover and
    // seats not in play, and the answer is 4 when nobody else stands there.
    const Case cases[] = {
        {{0, 7, 7, 7}, {all, all, all, all}, 2, 1},          // seats 1 and 3 stand there: seat 1
        {{7, 7, 3, 7}, {all, all, all, all}, 3, 0},          // seat 0 is looked at too
        {{0, 1, 7, 11}, {all, all, all, all}, 2, 4},         // nobody: the search ends at 4
        {{7, 7, 7, 7}, {false, false, false, false}, 0, 1},  // nothing created: all four play
        {{0, 7, 7, 3}, {all, false, all, all}, 2, 4},        // a seat never created is no one
        {{0, 7, 7, 7}, {all, false, all, all}, 2, 3},
    };
    for (const Case& c : cases) {
        Module1 s;
        s.seatCreated = c.created;
        for (int seat = 0; seat < 4; ++seat) s.pozicija[seat] = c.places[seat];
        EXPECT_EQ(playfield::findOpponent(s, c.mover, 7), c.expected) << "mover " << c.mover;
    }
}

TEST(PlayfieldRules, FieldTypesAndTheirPictures) {
    // Draws 1..5 give kPolje, 6 gives kOpasnost, 7 kNagrada and 8 kCoin.
    const char* types[] = {kPolje, kPolje, kPolje, kPolje, kPolje, kOpasnost, kNagrada, kCoin};
    for (int draw = 1; draw <= 8; ++draw)
        EXPECT_STREQ(playfield::fieldType(draw), types[draw - 1]) << draw;
    EXPECT_STREQ(playfield::tilePicture(kPolje), "polje.gif");
    EXPECT_STREQ(playfield::tilePicture(kOpasnost), "opasnost.gif");
    EXPECT_STREQ(playfield::tilePicture(kNagrada), "kovceg.gif");
    EXPECT_STREQ(playfield::tilePicture(kCoin), "coin.gif");
    // An empty cell matches no field type and has no picture.
    EXPECT_EQ(playfield::tilePicture(Dynamic()), nullptr);
}
