/*
 * Holds the arithmetic and the texts of a duel, apart from any window. The battle window calls
 * strikeOutcome once in strike and again in Komentar with the same stored rolls, so both see the
 * same outcome. Taunts and taunt sounds come from fixed tables reached through a 1-based pick, and
 * a number outside a table gives nullptr. settle writes the result of a won duel into the shared
 * state.
 */
#include "battle/rules.h"

#include <array>

#include "state/Equipment.h"
#include "state/Module1.h"

namespace battle {
namespace {

using Taunts = std::array<const char*, 10>;

// There is one table of ten taunts per Outcome. battle::taunt chooses the table and the taunt
// number selects the entry, so reordering the entries changes which taunt a number shows.
constexpr Taunts kHit = {
    "Kuukuuu!!!",
    "Platices mi za ovo!!!!!",
    "Neeee tu..tu sam se operis`o!!!!",
    "Joj...iskasapi me!#^%@#$&*",
    "Plasticna operacija bez anestezije!",
    "Ahh krvarim...dajte `ultra allways`!",
    "Gilipteru jedan!Dofaticu te ja!",
    "Arrghh...ode jos malo mesa...",
    "Odseko si mi kosu!Ubicu te!!!",
    "Kah kah...Ispade mi zub...shit.",
};
constexpr Taunts kMiss = {
    "TI SI LUD!!!! :)",
    "Ej...ja sam u ovom pravcu :)",
    "Pazi,zamalo komshiju da zakachish!",
    "Chuvaj s tim,mozes da se povredis!",
    "Idi bre kutji,chuvaj decu,peri vesh...",
    "Miss me miss me now ya gotta kiss me!",
    "Ne valja ti taj optichar kod koga ides.",
    "E,kreces se ko baba u kolicima.",
    "Zamalo sebi da odseces ledja...",
    "Vise srece sledeci put :)",
};
constexpr Taunts kParry = {
    "Aha...odbrana!",
    "Nema leba bez motike!!!",
    "Di tjesh komsho?!",
    "Heheh...kuda kuda ludi dechache?",
    "E ajmo posle na jedno pivo.",
    "Klikni na dugme `povlacenje` sledeci put",
    "Ej,otkopcan ti slic!",
    "Smor smoor smooooor!!!!",
    "Ha...ovo nisi ocekivao garant!",
    "El da da imam vestine a..a?a???",
};
// Its first entry is also the battle window's design-time speech text.
constexpr Taunts kShieldBlock = {
    "Hehe,ja sam bio pametan pa kupio stit!",
    "Kuku al si se odbio ko muda od labuda!",
    "NJANJANANANJAAAA!",
    "Di ti bre ochi?",
    "Di ces glavom o zid komsija?",
    "Jace bre to...ne osetih nista...",
    "Pa ako iseces taj stit svaka ti cast.",
    "Pazi,ce da polomis oruzje :)",
    "Sta bre pravis tolku buku!? :)",
    "e al s` ti brljiv neki stvor..",
};

// There are five hit sounds, so tauntSoundDraw gives 5 for a hit. The sizes of both tables set the
// draw ranges.
constexpr std::array<const char*, 5> kHitSounds = {"\\ouch.wav", "\\ow1.wav", "\\illgetyou.wav",
                                                   "\\YOULLREGRETTHAT.wav", "\\ow2.wav"};
// This table is shared by a shield block and a parry.
constexpr std::array<const char*, 3> kCalmSounds = {"\\laugh.wav", "\\boring.wav", "\\missed.wav"};

// Entry 1..n of a table, or nullptr outside it.
template <std::size_t N>
const char* pick(const std::array<const char*, N>& table, int number) {
    // For example, pick(kMiss, 1) gives the first entry, while a number of 0 or 11 gives nullptr.
    return number >= 1 && number <= static_cast<int>(N) ? table[number - 1] : nullptr;
}

}  // namespace

Outcome strikeOutcome(int napad, int odbrana, int stitBacanje) {
    // The shield test comes first, so an attack of 4 against a shield roll of 5 is a block
    // whatever the defence. With no shield the roll is 0. Then an attack of 4 against a defence of
    // 2 is a hit, 2 against 4 is a miss, and 3 against 3 is a parry.
    if (stitBacanje >= napad) return Outcome::ShieldBlock;
    if (napad > odbrana) return Outcome::Hit;
    if (napad < odbrana) return Outcome::Miss;
    return Outcome::Parry;
}

int shieldDie(const Dynamic& stit) {
    // Any other key, the empty key included, gives 0, and the window then rolls no shield die.
    if (stit.equals(equipment::kPlaviStit)) return 3;
    if (stit.equals(equipment::kCrveniStit)) return 6;
    return 0;
}

int damage(const Dynamic& snagaOruzja, const Dynamic& oklopVrednost, double fraction) {
    // Armour subtracts from power plus one: power 5 and armour 2 give 4, and a fraction of 0.7
    // makes 2.8. The cast cuts that toward zero, to 2.
    const int reach = snagaOruzja.toNumber() + 1 - oklopVrednost.toNumber();
    return static_cast<int>(reach * fraction);
}

void setWeaponPowers(Module1& s) {
    // Covers seats 0 to 3. A weaponPower of 0 or below leaves that seat's power unchanged.
    for (int seat = 0; seat < 4; ++seat) {
        const int power = equipment::weaponPower(s.oruzje[seat]);
        if (power > 0) s.snagaOruzja[seat] = power;
    }
}

int retreatField(int p, int r) {
    const int lowered = p - r;
    // The wrap test subtracts r a second time. With p 10 and r 4, the result is 6, since 6 − 4 ≥
    // 0. With p 5 and r 3, lowered is 2 and 2 − 3 = −1, so the result is −1 + 29 = 28.
    return lowered - r < 0 ? lowered - r + 29 : lowered;
}

QString attackSound(int pick, bool rightFighter) {
    switch (pick) {
        case 1:
            return QStringLiteral("\\fire.wav");
        case 2:
            return QStringLiteral("\\fireball.wav");
        case 3:
            return rightFighter ? QStringLiteral("\\WATCHTHIS.wav")
                                : QStringLiteral("\\watchthis.wav");
    }
    // Any pick outside 1..3 gives an empty string, so the caller plays the sound theme alone.
    return {};
}

int tauntSoundDraw(Outcome outcome) {
    switch (outcome) {
        case Outcome::Hit:
            return static_cast<int>(kHitSounds.size());
        case Outcome::ShieldBlock:
            return static_cast<int>(kCalmSounds.size());
        case Outcome::Miss:
        case Outcome::Parry:
            break;
    }
    return 0;
}

// A miss always gives stupid.wav whatever the number; the other outcomes select their sound
// through pick.
QString tauntSound(Outcome outcome, int number) {
    switch (outcome) {
        case Outcome::Hit:
            return QString::fromUtf8(pick(kHitSounds, number));
        case Outcome::Miss:
            return QStringLiteral("\\stupid.wav");
        case Outcome::Parry:
        case Outcome::ShieldBlock:
            return QString::fromUtf8(pick(kCalmSounds, number));
    }
    return {};
}

QString taunt(Outcome outcome, int number) {
    // kParry is also the table for any value outside the four cases.
    const Taunts* table = &kParry;
    switch (outcome) {
        case Outcome::Hit:
            table = &kHit;
            break;
        case Outcome::Miss:
            table = &kMiss;
            break;
        case Outcome::Parry:
            table = &kParry;
            break;
        case Outcome::ShieldBlock:
            table = &kShieldBlock;
            break;
    }
    return QString::fromUtf8(pick(*table, number));
}

bool isYes(const QString& answer) {
    // Case and spaces count, so Da, or da with a trailing space, is no.
    return answer == QStringLiteral("da");
}

void settle(Module1& s, int winner, int loser, const Spoils& taken) {
    // Items are copied before the loser is cleared below. The winner takes an empty weapon or
    // shield key just as readily as a filled one.
    if (taken.weapon) s.oruzje[winner] = s.oruzje[loser];
    if (taken.armour) s.oklop[winner] = s.oklop[loser];
    if (taken.shield) s.stit[winner] = s.stit[loser];
    // Gold is added before the loser's gold is zeroed, so 30 and 12 make 42 for the winner.
    s.zlato[winner] = s.zlato[winner].plus(s.zlato[loser].toNumber());

    // The loser restarts on field 0 with health 10, oklop 0, and no weapon, shield or gold.
    s.oruzje[loser] = "";
    s.zlato[loser] = 0;
    s.pozicija[loser] = 0;
    s.zdravlje[loser] = 10;
    s.oklop[loser] = 0;
    s.stit[loser] = "";
}

}  // namespace battle
