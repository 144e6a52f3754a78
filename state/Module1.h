#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "state/Dynamic.h"

// The shared game state. Every window holds a reference to the one instance and reads and
// writes these values in place. Per-player data lives in arrays of four indexed by seat.
struct Module1 {
    using PerSeat = std::array<Dynamic, 4>;

    // Game-wide values
    std::int16_t naPotezu = 0;  // seat on turn; in a battle the left fighter
    Dynamic protivnik;          // the right fighter in a battle
    std::int16_t novaIgra = 0;  // 1: the next playfield load draws the field types
    std::int16_t krajIgre = 0;  // gold target
    std::int16_t igracBr = 0;   // seat being created
    std::array<Dynamic, 30> tipPolja;

    // Per seat
    PerSeat pozicija, ime, brojLica, lice, zlato, oklop, oruzje, stit, zdravlje, inkvizicija,
        zvucnaTema;

    // Battle values
    PerSeat snagaOruzja;  // weapon power by seat, kept from the last refresh of any battle
    // The armour term of the damage rule. Nothing ever writes it: every entry stays empty and
    // counts as 0, so armour never changes the damage of a strike.
    PerSeat oklopVrednost;
    // The attack, defence and shield rolls of the last strike.
    Dynamic napad;
    std::int16_t odbrana = 0;
    std::int16_t stitBacanje = 0;
    std::int16_t steta = 0;             // damage of the last strike
    std::int16_t zvukIzbor = 0;         // sound pick of the left strike and of the taunts
    std::int16_t zvukIzbor2 = 0;        // the right fighter's sound pick: written only, never read
    Dynamic brojPoruke;                 // taunt number: read only by the taunt that draws it
    std::int16_t pozadinaBroj = 0;      // background number: read only to name its file
    QString pozadinaIme;                // and that file's name: read only by the same refresh
    std::int16_t pozadinaIzabrana = 0;  // 1: this battle's background is chosen

    // Seats stored by the creation window. A seat never created stays off the track and out
    // of the turn order; while no seat has been created every seat takes part.
    std::array<bool, 4> seatCreated{};
    bool inPlay(int seat) const;

    // The turn hand-over: the next seat in play, 0 after 3.
    void PredajPotez();
};

// Field types
inline constexpr const char* kPolje = "polje";
inline constexpr const char* kOpasnost = "opasnost";
inline constexpr const char* kNagrada = "nagrada";
inline constexpr const char* kCoin = "coin";
