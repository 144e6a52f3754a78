#include "events/opasnost.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

opasnost::opasnost(Env& e) : Form(e, "OPASNOST!", 9630, 8190, Form::Frame::None, Form::Placement::Centred) {

}

void opasnost::Form_Load() {}
