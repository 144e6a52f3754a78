/*
 * Builds the danger window and applies one danger at load. The constructor stacks five hidden
 * scene pictures under the portrait. Form_Load replaces the playfield, draws a danger number, lets
 * events::applyDanger change the state and give the text, and shows the matching scene. OK passes
 * the turn, brings the playfield back and then unloads the window.
 */
#include "events/opasnost.h"

#include "events/handOver.h"
#include "events/rules.h"
#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/twips.h"
#include "state/Module1.h"

namespace {
// Gives a scene picture its design image and hides it until a load picks it.
Picture* scene(QWidget* parent, const char* name, const QRect& box, const char* design) {
    auto* p = new Picture(parent, QString::fromLatin1(name), box);
    p->setDesignPicture(QString::fromLatin1(design));
    p->hide();
    return p;
}
}  // namespace

opasnost::opasnost(Env& e)
    : Form(e, "OPASNOST!", 9630, 8190, Form::Frame::None, Form::Placement::Centred) {
    controls::setWindowColour(this, Qt::white);

    // Back to front.
    Label1 = controls::label(this, twipsRect(600, 240, 8175, 975), "Label1", fonts::comic(14.25));
    controls::setBackground(Label1, Qt::white);
    kuche = scene(this, "kuche", twipsRect(2700, 2600, 5280, 3345), ":/builtin/danger_dog.gif");
    stub = scene(this, "stub", twipsRect(1920, 2160, 5295, 3495), ":/builtin/danger_pillory.gif");
    oruzjepol =
        scene(this, "oruzjepol", twipsRect(3960, 2640, 4815, 3615), ":/builtin/danger_weapon.gif");
    armorpol =
        scene(this, "armorpol", twipsRect(2880, 2640, 3735, 3855), ":/builtin/danger_armour.gif");
    parelost =
        scene(this, "parelost", twipsRect(1560, 2640, 4095, 3855), ":/builtin/danger_theft.gif");
    Image2 = new Picture(this, "Image2", twipsRect(3720, 1680, 1815, 1815));
    Image2->setDesignPicture(":/builtin/portrait_small.gif");
    Command1 = controls::graphicalButton(this, twipsRect(3960, 6840, 1455, 735), "OK",
                                         fonts::comic(8.25, true));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1->setFocus();
}

void opasnost::Command1_Click() {
    const Busy busy(this);
    events::passTurnToPlayfield(env);
    env.forms.unload<opasnost>();
}

void opasnost::Form_Load() {
    const int seat = s.naPotezu;
    events::replacePlayfield(env, "\\ohdear.wav");
    // Every scene is hidden again, so a repeated load never leaves an earlier scene showing beside
    // the new one.
    for (Picture* p : {kuche, armorpol, oruzjepol, parelost, stub}) p->hide();
    Image2->load(env.assets.path(s.lice[seat].toText()));

    const int brojOpasnosti = env.random.draw(5);
    // The amount is worked out before the danger is known, and only the theft uses it.
    const int ukradeno = events::theftAmount(env.random.fraction(), s.zlato[seat]);
    // The order follows the Danger numbers: 1 broken weapon, 2 armour, 3 dog, 4 theft, 5
    // inquisition, so number n shows scenes[n - 1].
    Picture* scenes[] = {oruzjepol, armorpol, kuche, parelost, stub};
    // A number outside 1..5 leaves the state unchanged, the label as it was and no scene shown.
    if (brojOpasnosti >= 1 && brojOpasnosti <= 5) {
        Label1->setText(events::applyDanger(s, brojOpasnosti, ukradeno));
        scenes[brojOpasnosti - 1]->show();
    }
}
