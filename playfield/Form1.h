#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/Form.h"
#include "platform/Picture.h"

// The playfield: the track of 30 fields with the players' figures, the die and the buttons
// that open the options and the inventory. Form_Load is the redraw.
class Form1 : public Form {
  public:
    explicit Form1(Env& env);

    void Command1_Click();  // the die: one move of the player on turn
    void Command2_Click();  // "Opcije"
    void Command3_Click();  // "Inventar"
    void Form_Load() override;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<Picture*, 30> Image1{};  // field tiles
    std::array<Picture*, 30> Image2{};  // heads
    std::array<Picture*, 30> Image4{};  // weapons
    std::array<Picture*, 30> Image7{};  // shields
    Picture* Image5 = nullptr;          // a stack of picture cards
    Picture* Image6 = nullptr;          // a fan of playing cards

  private:
    // The field of a seat that stands on the track, or -1 for a seat out of play.
    int fieldOf(int seat) const;
};
