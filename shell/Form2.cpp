#include "shell/Form2.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

Form2::Form2(Env& e) : Form(e, "MORVELIN!", 10410, 9525, Form::Frame::None, Form::Placement::Centred) {

}

void Form2::Form_Load() {}
