/*
 * Builds the inventory window and fills it from the shared state of the seat on turn. The
 * constructor lays out pictures, labels and the OK button back to front. Form_Load reads the name,
 * gold, equipment and portrait once, so later changes to the state show only after the window is
 * loaded again. OK only unloads the window.
 */
#include "events/inventar.h"

#include <QApplication>

#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/twips.h"
#include "state/Equipment.h"
#include "state/Module1.h"

inventar::inventar(Env& e)
    : Form(e, "Inventar", 8295, 8790, Form::Frame::None, Form::Placement::Centred) {
    const QFont rows = fonts::comic(9.75);

    // Back to front.
    Image5 = new Picture(this, "Image5", twipsRect(2520, 840, 1215, 3975));
    Image1 = new Picture(this, "Image1", twipsRect(3000, 2640, 2655, 3735));
    Image3 = new Picture(this, "Image3", twipsRect(3360, 1680, 1695, 1830));
    Image3->setDesignPicture(":/builtin/portrait_design.gif");
    Image7 = new Picture(this, "Image7", twipsRect(4440, 3000, 1500, 2160), false);
    Label1 =
        controls::label(this, twipsRect(2760, 240, 3255, 735), "Label1", fonts::comic(20.25, true));
    Label2 = controls::label(this, twipsRect(120, 6360, 735, 375), "Oruzje:", rows);
    Label3 = controls::label(this, twipsRect(120, 6720, 735, 375), "Oklop", rows);
    Label4 = controls::label(this, twipsRect(120, 7080, 735, 375), "Stit:", rows);
    Label5 = controls::label(this, twipsRect(960, 6360, 1935, 375), "Label5", rows);
    Label6 = controls::label(this, twipsRect(960, 6720, 1815, 375), "Label6", rows);
    Label7 = controls::label(this, twipsRect(960, 7080, 2055, 255), "Label7", rows);
    Image2 = new Picture(this, "Image2", twipsRect(5280, 3360, 2580, 3870));
    Image2->setDesignPicture(":/builtin/money_bag.gif");
    // The "0" shown at design is replaced by the seat's gold at load.
    Label8 = controls::label(this, twipsRect(6240, 7200, 975, 855), "0", fonts::comic(20.25));
    Command1 = controls::graphicalButton(this, twipsRect(3600, 6840, 1335, 975), "OK",
                                         QApplication::font());
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1->setFocus();
}

void inventar::Command1_Click() {
    const Busy busy(this);
    env.forms.unload<inventar>();
}

void inventar::Form_Load() {
    const int seat = s.naPotezu;
    Label1->setText(s.ime[seat].toText());
    Label8->setText(s.zlato[seat].toText());
    // Each equipment picture loads only when a helper names one, so a seat without armour, weapon
    // or shield leaves that picture as it was.
    if (const char* body = equipment::bodyPicture(s.oklop[seat]))
        Image1->load(env.assets.file(QString::fromLatin1(body)));
    // The file name is the weapon key plus ".gif", the keys takeFind stores: "sword" becomes the
    // folder plus "\sword.gif".
    if (equipment::hasWeapon(s.oruzje[seat]))
        Image5->load(env.assets.file(s.oruzje[seat].toText() + ".gif"));
    if (const char* shield = equipment::shieldPicture(s.stit[seat]))
        Image7->load(env.assets.file(QString::fromLatin1(shield)));
    // armourName can give null, and the label is then emptied rather than built from it.
    const char* armour = equipment::armourName(s.oklop[seat]);
    Label6->setText(armour ? QString::fromLatin1(armour) : QString());
    Image3->load(env.assets.path(s.lice[seat].toText()));
    // The weapon and shield labels show the raw keys, so a weapon broken by a danger shows an
    // empty label.
    Label5->setText(s.oruzje[seat].toText());
    Label7->setText(s.stit[seat].toText());
}
