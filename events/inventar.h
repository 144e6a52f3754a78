#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

// The inventory of the player on turn, read once at load: name, gold, armour, weapon,
// shield and portrait on a dressed figure.
class inventar : public Form {
  public:
    explicit inventar(Env& env);
    void Command1_Click();
    void Form_Load() override;

    QPushButton* Command1 = nullptr;
    QLabel* Label8 = nullptr;   // gold
    Picture* Image2 = nullptr;  // money bag
    QLabel* Label7 = nullptr;   // shield key
    QLabel* Label6 = nullptr;   // armour name
    QLabel* Label5 = nullptr;   // weapon key
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;   // name
    Picture* Image7 = nullptr;  // shield
    Picture* Image3 = nullptr;  // portrait
    Picture* Image1 = nullptr;  // body
    Picture* Image5 = nullptr;  // weapon
};
