#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class opcije : public Form {
public:
    explicit opcije(Env& env);
    void Form_Load() override;

};
