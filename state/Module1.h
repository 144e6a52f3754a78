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
    PerSeat snagaOruzja, oklopVrednost;
    Dynamic napad;
    std::int16_t odbrana = 0;
    std::int16_t stitBacanje = 0;
    std::int16_t steta = 0;
    std::int16_t zvukIzbor = 0;
    std::int16_t zvukIzbor2 = 0;
    Dynamic brojPoruke;
    std::int16_t pozadinaBroj = 0;
    QString pozadinaIme;
    std::int16_t pozadinaIzabrana = 0;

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
