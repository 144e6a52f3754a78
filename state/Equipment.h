#pragma once

#include "state/Dynamic.h"

// The equipment keys shared by every window that draws or names a player's things.
namespace equipment {

// Body picture file ("noarmor.gif" ...) of an armour level 0..4, or nullptr for any other
// value. An empty level counts as 0.
const char* bodyPicture(const Dynamic& oklop);
// Name of an armour level ("Odelo" ...), or nullptr for any other value.
const char* armourName(const Dynamic& oklop);
// Picture file of a shield key, or nullptr when the value is no shield.
const char* shieldPicture(const Dynamic& stit);
// True when the weapon cell holds a key (not empty, not the empty text).
bool hasWeapon(const Dynamic& oruzje);
// Power 1..4 of a weapon key, 0 for anything else.
int weaponPower(const Dynamic& oruzje);

inline constexpr const char* kPlaviStit = "plavi stit";
inline constexpr const char* kCrveniStit = "crveni stit";

}  // namespace equipment
