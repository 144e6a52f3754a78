#pragma once

#include <QString>

#include "state/Dynamic.h"

struct Module1;

// The rules of a duel, kept apart from the battle window so they read in one place.
namespace battle {

// What a strike comes to, tested in this order: the defender's shield holds, the attack
// beats the defence, the defence beats the attack, or the two are equal.
enum class Outcome { ShieldBlock, Hit, Miss, Parry };
Outcome strikeOutcome(int napad, int odbrana, int stitBacanje);

// Sides of the shield die a defender rolls: 3 for the blue shield, 6 for the red, 0 for none.
int shieldDie(const Dynamic& stit);

// Damage of a strike that got past the shield: the whole part of
// (weapon power + 1 - armour value) times a fraction in [0, 1).
int damage(const Dynamic& snagaOruzja, const Dynamic& oklopVrednost, double fraction);

// Gives every seat the power of the weapon it carries; a seat whose key names no weapon
// keeps the power it had.
void setWeaponPowers(Module1& s);

// Field a fighter on field p reaches when he flees with a roll of r (1..6): back r fields,
// or, when that would take him within r of the start, on around the ring. Always 1..28.
int retreatField(int p, int r);

// Attack sound (with its leading backslash) for a pick 1..3; the right fighter's third
// sound is spelled in capitals.
QString attackSound(int pick, bool rightFighter);

// How many sounds the taunt of an outcome draws its sound from (0: no draw).
int tauntSoundDraw(Outcome outcome);
// Taunt sound (with its leading backslash) of an outcome for a pick, or "" for none.
QString tauntSound(Outcome outcome, int pick);
// Taunt number 1..10 of an outcome.
QString taunt(Outcome outcome, int number);

// An answer counts as yes only when it is exactly "da".
bool isYes(const QString& answer);

// What the winner chose to take from the loser.
struct Spoils {
    bool weapon = false;
    bool armour = false;
    bool shield = false;
};
// Hands the spoils and all of the loser's gold to the winner, then sends the loser back to
// the start with full health and nothing else.
void settle(Module1& s, int winner, int loser, const Spoils& taken);

}  // namespace battle
