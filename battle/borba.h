#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class borba : public Form {
public:
    explicit borba(Env& env);
    void Form_Load() override;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label8 = nullptr;
    Picture* oblak = nullptr;
};
