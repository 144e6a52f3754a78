/*
 * Plain rules for the danger and find fields, working on Module1 for the seat naPotezu.
 * applyDanger and takeFind switch on the drawn number and each case writes one field of that seat.
 * The find text and picture come from one table counted from 1, so the table order must match the
 * cases of takeFind: 1..4 weapons, 5 treasure, 6..9 armour, 10 and 11 shields.
 */
#include "events/rules.h"

#include "state/Equipment.h"
#include "state/Module1.h"

namespace events {

int theftAmount(double fraction, const Dynamic& zlato) {
    // The cast drops the fraction: 0.37 times 50 gold is 18.5, so 18 is stolen.
    return static_cast<int>(fraction * zlato.toNumber());
}

int fieldThreeBack(int pozicija) {
    const int field = pozicija - 3;
    // One lap of 30 is added only below zero: field 1 gives -2 and then 28, while field 5 simply
    // gives 2.
    return field < 0 ? field + 30 : field;
}

QString applyDanger(Module1& s, int brojOpasnosti, int ukradeno) {
    const int seat = s.naPotezu;
    switch (brojOpasnosti) {
        case kPolomljenoOruzje:
            s.oruzje[seat] = QString();
            return QStringLiteral("Zbog neopreznog rukovanja polomilo vam se oruzje.");
        case kRaspadOklopa:
            // 0 lies below the robe's 1 in the armour levels takeFind sets.
            s.oklop[seat] = 0;
            return QStringLiteral("Oklop vam se raspao na komade...kvalitet,nema sta.");
        case kPas:
            s.pozicija[seat] = fieldThreeBack(s.pozicija[seat].toNumber());
            return QStringLiteral("Pojurio vas pas,pa ste pobegli 3 koraka unazad!");
        case kKradja:
            // The amount is taken as given; for a fraction below 1, theftAmount keeps it at or
            // under the gold held.
            s.zlato[seat] = s.zlato[seat].minus(ukradeno);
            return QStringLiteral("Neko vam je ukrao ") + QString::number(ukradeno) +
                   QStringLiteral(" zlatnika.");
        case kInkvizicija:
            // The playfield redraw reads this flag and may skip the seat.
            s.inkvizicija[seat] = 1;
            return QStringLiteral("Uhvatila vas inkvizicija.Proglaseni ste za geja!");
        default:
            return QString();
    }
}

namespace {

struct Find {
    const char* description;
    const char* picture;
};

constexpr Find kFinds[kFindCount] = {
    {"Bodez je oruzje lopova.Lako se moze sakriti za pojas,ali je beskorisno protiv jacih "
     "oklopa.",
     "\\dagger.gif"},
    {"Mac je klasicno oruzje ratnika.Precizan i ostar dobar je za sve situacije u borbi.",
     "\\sword.gif"},
    {"Sekira je oruzje varvara.Ovo nemilosrdno oruzje probija i najjace oklope.", "\\axe.gif"},
    {"Ovo koplje su koristile falange hoplita u staroj grckoj.Posebno je ojacano za borbu sa "
     "jakim protivnicima.",
     "\\spear.gif"},
    {"Nije sve u zlatu neki kazu...mada vecina toga jeste.Nasli ste blago!", "\\zlatnici.gif"},
    {"Opusteno i lagano odelo za leto.Mantija...", "\\robe.gif"},
    {"Kozna jakna.Stiti od strela,ali slab otpor tezem cheliku.", "\\leather.gif"},
    {"Napravljen od sitnih pletenih lanaca ovaj oklop je pravi otpor za sve.", "\\chainmail.gif"},
    {"Najjaci od svih oklopa,ovaj oklop od celicnih plocha je najbolja stvar za vas!",
     "\\plate.gif"},
    {"Ukoliko uspete da se odbranite plavim stitom,procicete bez ogrebotine!", "\\plavistit.gif"},
    {"Crveni stit je duplo bolji od plavog stita!Vece sanse su da se odbranite!",
     "\\crvenistit.gif"},
};

const Find* find(int brojNagrade) {
    // A range check turns 0 or 12 into null, so callers give an empty string.
    return brojNagrade >= 1 && brojNagrade <= kFindCount ? &kFinds[brojNagrade - 1] : nullptr;
}

}  // namespace

QString findDescription(int brojNagrade) {
    const Find* f = find(brojNagrade);
    return f ? QString::fromLatin1(f->description) : QString();
}

QString findPicture(int brojNagrade) {
    const Find* f = find(brojNagrade);
    return f ? QString::fromLatin1(f->picture) : QString();
}

void takeFind(Module1& s, int brojNagrade, int iznosBlaga) {
    const int seat = s.naPotezu;
    switch (brojNagrade) {
        case 1:
            s.oruzje[seat] = "dagger";
            break;
        case 2:
            s.oruzje[seat] = "sword";
            break;
        case 3:
            s.oruzje[seat] = "axe";
            break;
        case 4:
            s.oruzje[seat] = "spear";
            break;
        case kBlago:
            // Treasure adds to the gold, while every other find replaces what the seat had.
            s.zlato[seat] = s.zlato[seat].plus(iznosBlaga);
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            // Find 6 gives armour 1 and find 9 gives armour 4.
            s.oklop[seat] = brojNagrade - 5;  // robe 1 .. plate 4
            break;
        case 10:
            s.stit[seat] = equipment::kPlaviStit;
            break;
        case 11:
            s.stit[seat] = equipment::kCrveniStit;
            break;
        default:
            break;
    }
}

}  // namespace events
