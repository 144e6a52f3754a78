#include "events/Nagrade.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

Nagrade::Nagrade(Env& e) : Form(e, "Form3", 7605, 7965, Form::Frame::Sizable, Form::Placement::Centred) {

}

void Nagrade::Form_Load() {}
