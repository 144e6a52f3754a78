#pragma once

#include <cstdint>
#include <random>

// The game's pseudo-random generator: reseeded from the clock at the moments the game
// chooses, and drawn as fractions in [0, 1).
class Random {
  public:
    virtual ~Random() = default;
    virtual void reseedFromClock() = 0;
    virtual double fraction() = 0;

    // A whole number 1..k: the integer part of a fraction times k, plus 1.
    int draw(int k) { return static_cast<int>(fraction() * k) + 1; }
};

class ClockRandom : public Random {
  public:
    ClockRandom();
    void reseedFromClock() override;
    double fraction() override;

  private:
    std::mt19937_64 engine_;
};
