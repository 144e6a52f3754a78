#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "platform/Picture.h"

class Nagrade : public Form {
public:
    explicit Nagrade(Env& env);
    void Form_Load() override;

};
