#include "shell/credits.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

credits::credits(Env& e) : Form(e, "O igri i autoru", 11730, 8970, Form::Frame::FixedSingle, Form::Placement::Centred) {

}

void credits::Form_Load() {}
