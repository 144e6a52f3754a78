#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/Form.h"
#include "platform/Picture.h"

// The duel: the player on turn (naPotezu) on the left against the seat he landed on
// (protivnik) on the right. Form_Load is also the window's refresh after every strike, and
// it settles the battle once a fighter's health is gone.
class borba : public Form {
  public:
    explicit borba(Env& env);

    // Opens the duel between the player on turn and the seat in protivnik, as the die does
    // when it lands on another player: the first touch loads the window (its refresh runs),
    // the speech text and the cloud are cleared, the window shows, the left fighter may
    // strike and either side may flee, and the playfield unloads. Gives the window, or
    // nullptr when the battle was settled inside its own load.
    static borba* openDuel(Env& env);

    void Command1_Click();  // the left fighter strikes
    void Command2_Click();  // the left fighter flees
    void Command3_Click();  // the right fighter strikes
    void Command4_Click();  // the right fighter flees
    void Form_Load() override;
    void Komentar(bool rightStruck);  // the taunt in the speech cloud after a strike
    void Timer1_Timer();

    // Front to back.
    QFrame* Frame1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* Label8 = nullptr;
    Picture* Image7 = nullptr;
    Picture* Image8 = nullptr;
    Picture* Image3 = nullptr;
    Picture* Image1 = nullptr;
    Picture* Image4 = nullptr;
    Picture* Image2 = nullptr;
    Picture* Image5 = nullptr;
    Picture* Image6 = nullptr;
    Picture* oblak = nullptr;
    Picture* pozadina = nullptr;

  private:
    int left() const;
    int right() const;
    void strike(bool rightStrikes);
    void retreat(bool rightFlees);
    void endBattle(int winner, int loser, QLabel* loserHealth);
    void loadBody(Picture* body, int seat);
    void loadWeapon(Picture* weapon, int seat);
};
