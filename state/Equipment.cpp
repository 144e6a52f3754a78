/*
 * Maps equipment cells to picture files, names and weapon powers. Armour levels go through one
 * table of five entries, while shields and weapons are matched as exact text keys. The lookup
 * helper rejects text cells and levels outside 0..4, so every public function gives nullptr or 0
 * for anything it does not know.
 */
#include "state/Equipment.h"

namespace equipment {
namespace {
struct Armour {
    const char* body;
    const char* name;
};
constexpr Armour kArmour[] = {{"noarmor.gif", "Odelo"},
                              {"robe.gif", "Mantija"},
                              {"leather.gif", "Kozni oklop"},
                              {"chainmail.gif", "Lancani oklop"},
                              {"plate.gif", "Plochanik"}};

// A text cell is rejected before toNumber, so a text that spells a level, such as "2", gives no
// armour. An empty cell reads as 0 and gets the first entry.
const Armour* armour(const Dynamic& oklop) {
    if (oklop.isText()) return nullptr;
    const int level = oklop.toNumber();
    return level >= 0 && level <= 4 ? &kArmour[level] : nullptr;
}
}  // namespace

const char* bodyPicture(const Dynamic& oklop) {
    const Armour* a = armour(oklop);
    return a ? a->body : nullptr;
}

const char* armourName(const Dynamic& oklop) {
    const Armour* a = armour(oklop);
    return a ? a->name : nullptr;
}

const char* shieldPicture(const Dynamic& stit) {
    if (stit.equals(kPlaviStit)) return "plavistit.gif";
    if (stit.equals(kCrveniStit)) return "crvenistit.gif";
    return nullptr;
}

bool hasWeapon(const Dynamic& oruzje) {
    // An empty cell and the empty text both show as "", so neither counts. A number cell shows its
    // digits, so even 0 counts as a weapon.
    return !oruzje.toText().isEmpty();
}

// Keys are compared exactly, case included, so "Spear" gives 0.
int weaponPower(const Dynamic& oruzje) {
    const QString key = oruzje.toText();
    if (key == "dagger") return 1;
    if (key == "sword") return 2;
    if (key == "axe") return 3;
    if (key == "spear") return 4;
    return 0;
}

}  // namespace equipment
