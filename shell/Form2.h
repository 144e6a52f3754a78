/*
 * Declares the title window. Each of its four buttons calls a matching Click handler that the
 * constructor connects, and Form_Load seeds the shared gold target; the labels and pictures are
 * set up once, in the constructor.
 */
#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

// The title window: the first window of the program.
class Form2 : public Form {
  public:
    explicit Form2(Env& env);
    void Form_Load() override;

    void Command1_Click();  // "START"
    void Command2_Click();  // "OPCIJE"
    void Command3_Click();  // "KRAJ"
    void Command4_Click();  // "AUTOR"

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    Picture* Image1 = nullptr;
    Picture* Image2 = nullptr;
    Picture* Image3 = nullptr;
    Picture* Image4 = nullptr;
    Picture* Image5 = nullptr;
    Picture* Image6 = nullptr;
    Picture* Image7 = nullptr;
};
