#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class inventar : public Form {
public:
    explicit inventar(Env& env);
    void Form_Load() override;

};
