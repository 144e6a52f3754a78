#include "shell/opcije.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

opcije::opcije(Env& e) : Form(e, "Opcije", 3390, 2400, Form::Frame::None, Form::Placement::Centred) {

}

void opcije::Form_Load() {}
