#include "shell/pobeda.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

pobeda::pobeda(Env& e) : Form(e, "Jeeeee!", 11115, 9825, Form::Frame::None, Form::Placement::Maximised) {

}

void pobeda::Form_Load() {}
