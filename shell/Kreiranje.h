#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class Kreiranje : public Form {
public:
    explicit Kreiranje(Env& env);
    void Form_Load() override;

};
