/*
 * Checks the danger and find events against a full four-seat game. Each case sets one cell of the
 * seat on turn, applies the event, and compares every per-seat value with an expected copy that
 * differs only in that cell, so an event touching anything else fails. Danger cases also check the
 * message text and that the turn stays put. Find cases check the description and picture of each
 * find from 1 to 11.
 */
#include <gtest/gtest.h>

#include <QString>

#include "events/rules.h"
#include "support/FourSeats.h"
#include "support/SameSeats.h"

namespace {

Module1 fourSeats() {
    Module1 s;
    seatFourPlayers(s, QStringLiteral("zvuk/american"));
    return s;
}

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// ---- rules ------------------------------------------------------------------------------

TEST(DangerRules, EachDangerWritesOnlyItsValueAndNamesIt) {
    struct Case {
        const char* what;
        int danger;
        Field field;
        Dynamic before;
        double theftFraction;
        Dynamic after;
        const char* text;
    };
    const Dynamic none;
    // Each case gives a label, the danger number, the member of the changed cell, its values
    // before and after, the theft fraction and the message. The dog moves the player 3 fields back
    // around the ring of 30: 1 goes to 28, 2 to 29, 3 to 0. Theft never takes the last coin: 57
    // with 0.999 loses 56, 250 with 0.5 loses 125, and 1 loses 0. An empty gold cell ends as the
    // number 0.
    const Case cases[] = {
        {"weapon broken", 1, &Module1::oruzje, "axe", 0.5, QString(),
         "Zbog neopreznog rukovanja polomilo vam se oruzje."},
        {"weapon already gone", 1, &Module1::oruzje, QString(), 0.5, QString(),
         "Zbog neopreznog rukovanja polomilo vam se oruzje."},
        {"armour falls apart", 2, &Module1::oklop, 4, 0.5, 0,
         "Oklop vam se raspao na komade...kvalitet,nema sta."},
        {"armour already gone", 2, &Module1::oklop, 0, 0.5, 0,
         "Oklop vam se raspao na komade...kvalitet,nema sta."},
        {"dog from field 1", 3, &Module1::pozicija, 1, 0.5, 28,
         "Pojurio vas pas,pa ste pobegli 3 koraka unazad!"},
        {"dog from field 2", 3, &Module1::pozicija, 2, 0.5, 29,
         "Pojurio vas pas,pa ste pobegli 3 koraka unazad!"},
        {"dog from field 3", 3, &Module1::pozicija, 3, 0.5, 0,
         "Pojurio vas pas,pa ste pobegli 3 koraka unazad!"},
        {"dog from field 29", 3, &Module1::pozicija, 29, 0.5, 26,
         "Pojurio vas pas,pa ste pobegli 3 koraka unazad!"},
        {"theft from empty gold", 4, &Module1::zlato, none, 0.99, 0,
         "Neko vam je ukrao 0 zlatnika."},
        {"theft from gold 1", 4, &Module1::zlato, 1, 0.99, 1, "Neko vam je ukrao 0 zlatnika."},
        {"theft takes all but one", 4, &Module1::zlato, 57, 0.999, 1,
         "Neko vam je ukrao 56 zlatnika."},
        {"theft of a part", 4, &Module1::zlato, 250, 0.5, 125, "Neko vam je ukrao 125 zlatnika."},
        {"inquisition", 5, &Module1::inkvizicija, none, 0.5, 1,
         "Uhvatila vas inkvizicija.Proglaseni ste za geja!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module1 s = fourSeats();
        s.naPotezu = 2;
        (s.*c.field)[2] = c.before;
        Module1 expected = s;
        (expected.*c.field)[2] = c.after;

        // The amount is worked out from the cell as it stands before the danger and then passed
        // in, so applyDanger is given an amount rather than a fraction.
        const int ukradeno = events::theftAmount(c.theftFraction, (s.*c.field)[2]);
        EXPECT_EQ(events::applyDanger(s, c.danger, ukradeno), text(c.text));
        expectSameSeats(expected, s);
        EXPECT_EQ(s.naPotezu, 2);
    }
}

TEST(DangerRules, TheftStaysBelowTheGold) {
    // Fraction 0 steals nothing, and a fraction just under 1 steals all but one coin, up to gold
    // 100000. An empty gold cell counts as 0 and loses 0.
    for (int gold : {1, 2, 10, 100, 100000}) {
        EXPECT_EQ(events::theftAmount(0.0, gold), 0);
        EXPECT_EQ(events::theftAmount(0.9999999, gold), gold - 1) << gold;
    }
    EXPECT_EQ(events::theftAmount(0.9999999, Dynamic()), 0);
}

TEST(FindRules, EachFindIsDescribedAndReplacesWhatThePlayerHad) {
    struct Case {
        int find;
        const char* description;
        const char* picture;
        Field field;
        Dynamic before;
        int iznosBlaga;
        Dynamic after;
    };
    const Dynamic none;
    // Each case gives the find number, its description and picture, the changed cell, its value
    // before, the treasure amount and its value after. Weapons, armour and shields replace what
    // was there, even with something worse: find 6 turns armour 4 into 1. Treasure adds instead:
    // 95 plus 100 gives 195, and an empty cell plus 37 gives 37.
    const Case cases[] = {
        {1,
         "Bodez je oruzje lopova.Lako se moze sakriti za pojas,ali je beskorisno protiv jacih "
         "oklopa.",
         "\\dagger.gif", &Module1::oruzje, QString(), 50, "dagger"},
        {2, "Mac je klasicno oruzje ratnika.Precizan i ostar dobar je za sve situacije u borbi.",
         "\\sword.gif", &Module1::oruzje, "axe", 50, "sword"},
        {3, "Sekira je oruzje varvara.Ovo nemilosrdno oruzje probija i najjace oklope.",
         "\\axe.gif", &Module1::oruzje, "axe", 50, "axe"},
        {4,
         "Ovo koplje su koristile falange hoplita u staroj grckoj.Posebno je ojacano za borbu "
         "sa jakim protivnicima.",
         "\\spear.gif", &Module1::oruzje, none, 50, "spear"},
        {5, "Nije sve u zlatu neki kazu...mada vecina toga jeste.Nasli ste blago!",
         "\\zlatnici.gif", &Module1::zlato, none, 37, 37},
        {5, "Nije sve u zlatu neki kazu...mada vecina toga jeste.Nasli ste blago!",
         "\\zlatnici.gif", &Module1::zlato, 95, 100, 195},
        {6, "Opusteno i lagano odelo za leto.Mantija...", "\\robe.gif", &Module1::oklop, 4, 50, 1},
        {7, "Kozna jakna.Stiti od strela,ali slab otpor tezem cheliku.", "\\leather.gif",
         &Module1::oklop, 0, 50, 2},
        {8, "Napravljen od sitnih pletenih lanaca ovaj oklop je pravi otpor za sve.",
         "\\chainmail.gif", &Module1::oklop, 4, 50, 3},
        {9, "Najjaci od svih oklopa,ovaj oklop od celicnih plocha je najbolja stvar za vas!",
         "\\plate.gif", &Module1::oklop, 1, 50, 4},
        {10, "Ukoliko uspete da se odbranite plavim stitom,procicete bez ogrebotine!",
         "\\plavistit.gif", &Module1::stit, "crveni stit", 50, "plavi stit"},
        {11, "Crveni stit je duplo bolji od plavog stita!Vece sanse su da se odbranite!",
         "\\crvenistit.gif", &Module1::stit, none, 50, "crveni stit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        EXPECT_EQ(events::findDescription(c.find), text(c.description));
        EXPECT_EQ(events::findPicture(c.find), text(c.picture));

        Module1 s = fourSeats();
        // Seat 3 is on turn, so takeFind must write to that seat alone.
        s.naPotezu = 3;
        (s.*c.field)[3] = c.before;
        Module1 expected = s;
        (expected.*c.field)[3] = c.after;
        events::takeFind(s, c.find, c.iznosBlaga);
        expectSameSeats(expected, s);
    }
}

}  // namespace
