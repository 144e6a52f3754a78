#include "battle/borba.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/twips.h"

borba::borba(Env& e) : Form(e, "Borba", 9120, 8250, Form::Frame::None, Form::Placement::Centred) {
    oblak = new Picture(this, "oblak", twipsRect(2520, 1920, 3735, 2295));
    Label8 = controls::label(this, twipsRect(3240, 2280, 2535, 1335), "Hehe,ja sam bio pametan pa kupio stit!", fonts::comic(14.25, false, true));
    Command1 = controls::graphicalButton(this, twipsRect(3840, 6480, 975, 615), "Udri", fonts::comic(8.25, true));
    Command2 = controls::graphicalButton(this, twipsRect(3840, 7080, 975, 615), "Povlacenje", fonts::comic(8.25, true));
    Command3 = controls::graphicalButton(this, twipsRect(4800, 6480, 975, 615), "Udri", fonts::comic(8.25, true));
    Command4 = controls::graphicalButton(this, twipsRect(4800, 7080, 975, 615), "Povlacenje", fonts::comic(8.25, true));
    Command3->setEnabled(false);
    Command4->setEnabled(false);
}

void borba::Form_Load() {}
