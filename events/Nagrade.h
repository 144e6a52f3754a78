#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

// The find window: its load draws one of eleven finds and shows it; "Uzmi" gives it to the
// player on turn, "Ostavi" leaves it, and either passes the turn and brings the playfield
// back.
class Nagrade : public Form {
  public:
    explicit Nagrade(Env& env);
    void Command1_Click();
    void Command2_Click();
    void Form_Load() override;

    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    Picture* Image3 = nullptr;  // the find
    Picture* Image1 = nullptr;  // the portrait
    Picture* Image2 = nullptr;  // the table
    QLabel* Label1 = nullptr;

    int brojNagrade = 0;  // the find drawn at load, for "Uzmi"

  protected:
    // The close box leaves the find, so the game goes on; a request that comes after the
    // window was unloaded does nothing.
    void closeRequested() override;
};
