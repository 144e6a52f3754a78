#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Form.h"

// The options window: the gold target.
class opcije : public Form {
  public:
    explicit opcije(Env& env);
    void Form_Load() override;

    void Command1_Click();  // "Nastavi igru"
    void Command2_Click();  // "Kraj igre"

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

// Shown when the typed target is no whole number the game can keep.
inline constexpr const char* kBadTargetMessage = "Upisite ceo broj od -32768 do 32767.";
