#include "playfield/Form1.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

Form1::Form1(Env& e) : Form(e, "Form1", 15240, 10185, Form::Frame::None, Form::Placement::Maximised) {
    Label2 = controls::label(this, twipsRect(7560, 2880, 1095, 255), "Label2", fonts::comic(9.75, true));
}

void Form1::Form_Load() {}

void Form1::Command1_Click() {}
void Form1::Command2_Click() {}
void Form1::Command3_Click() {}
