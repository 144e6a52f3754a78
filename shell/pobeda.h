#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

// The winner window: shows the player on turn as the winner and takes the playfield's place.
class pobeda : public Form {
  public:
    explicit pobeda(Env& env);
    void Form_Load() override;

    void Command1_Click();  // "Izadji": the game is over, back to the title

    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;   // the winner's name
    QLabel* Label2 = nullptr;   // "JE POBEDNIK!"
    Picture* Image1 = nullptr;  // body by armour level
    Picture* Image2 = nullptr;  // portrait
    Picture* Image3 = nullptr;  // treasure chest
    Picture* Image5 = nullptr;  // weapon
    Picture* Image7 = nullptr;  // shield
};
