#include "events/inventar.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

inventar::inventar(Env& e) : Form(e, "Inventar", 8295, 8790, Form::Frame::None, Form::Placement::Centred) {

}

void inventar::Form_Load() {}
