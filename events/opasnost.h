#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class opasnost : public Form {
public:
    explicit opasnost(Env& env);
    void Form_Load() override;

};
