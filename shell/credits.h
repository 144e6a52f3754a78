#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class credits : public Form {
public:
    explicit credits(Env& env);
    void Form_Load() override;

};
