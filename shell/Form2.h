#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class Form2 : public Form {
public:
    explicit Form2(Env& env);
    void Form_Load() override;

};
