#include "shell/Kreiranje.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

Kreiranje::Kreiranje(Env& e) : Form(e, "Kreiranje igraca", 7590, 9015, Form::Frame::None, Form::Placement::Centred) {

}

void Kreiranje::Form_Load() {}
