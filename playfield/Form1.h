#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class Form1 : public Form {
public:
    explicit Form1(Env& env);
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel* Label2 = nullptr;
};
