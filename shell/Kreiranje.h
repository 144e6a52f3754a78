#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/FolderList.h"
#include "platform/Form.h"
#include "platform/Picture.h"

// The player-creation window: name, portrait and sound theme, seat after seat.
class Kreiranje : public Form {
  public:
    explicit Kreiranje(Env& env);
    // Also run by ">", "<" and "SLEDECI": gives every seat its starting state and shows the
    // seat being created.
    void Form_Load() override;

    void Command1_Click();  // ">"
    void Command2_Click();  // "<"
    void Command3_Click();  // "START"
    void Command4_Click();  // "SLEDECI"
    void Option1_Click();   // "Musko"
    void Option2_Click();   // "Zensko"

    FolderList* Dir1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    Picture* Image1 = nullptr;  // the male figure
    Picture* Image2 = nullptr;  // the portrait
    Picture* Image3 = nullptr;  // the female figure

  private:
    // Stores the theme and name of the seat being created.
    void storeSeat();
};
