#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

// The danger window: its load strikes the player on turn with one of five dangers and shows
// it; "OK" passes the turn and brings the playfield back.
class opasnost : public Form {
  public:
    explicit opasnost(Env& env);
    void Command1_Click();
    void Form_Load() override;

    QPushButton* Command1 = nullptr;
    Picture* Image2 = nullptr;  // the portrait, where the scene's figure has its head
    Picture* parelost = nullptr;
    Picture* armorpol = nullptr;
    Picture* oruzjepol = nullptr;
    Picture* stub = nullptr;
    Picture* kuche = nullptr;
    QLabel* Label1 = nullptr;
};
