#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class pobeda : public Form {
public:
    explicit pobeda(Env& env);
    void Form_Load() override;

};
