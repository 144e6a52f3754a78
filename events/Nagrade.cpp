/*
 * Builds the find window and runs its two answers. Form_Load hides the playfield, draws a find
 * number and fills the label and picture from the events find table, keeping the number in
 * brojNagrade. Command1_Click gives that find to the seat on turn and then runs Command2_Click, so
 * taking and leaving share one road that passes the turn, brings the playfield back and unloads
 * this window.
 */
#include "events/Nagrade.h"

#include "events/handOver.h"
#include "events/rules.h"
#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/twips.h"
#include "state/Module1.h"

Nagrade::Nagrade(Env& e)
    : Form(e, "Form3", 7605, 7965, Form::Frame::Sizable, Form::Placement::Centred) {
    controls::setWindowColour(this, Qt::white);

    // Back to front.
    Label1 = controls::label(this, twipsRect(600, 480, 6015, 735), "Label1", fonts::comic(12));
    controls::setBackground(Label1, Qt::white);
    Image2 = new Picture(this, "Image2", twipsRect(0, 4320, 7500, 3690));
    Image2->setDesignPicture(":/builtin/find_table.gif");
    Image1 = new Picture(this, "Image1", twipsRect(2400, 3360, 2175, 1935));
    Image1->setDesignPicture(":/builtin/portrait_design.gif");
    Image3 = new Picture(this, "Image3", twipsRect(2040, 5280, 3255, 4215));
    Command1 = controls::graphicalButton(this, twipsRect(3840, 1320, 1095, 495), "Uzmi",
                                         fonts::comic(8.25, true));
    Command2 = controls::graphicalButton(this, twipsRect(2280, 1320, 1215, 495), "Ostavi",
                                         fonts::comic(8.25, true));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    setTabOrder(Command1, Command2);
    Command1->setFocus();
}

void Nagrade::Command1_Click() {
    const Busy busy(this);
    // The amount is drawn on every take, but takeFind reads it only when the find is the treasure
    // (kBlago).
    const int iznosBlaga = env.random.draw(100);
    events::takeFind(s, brojNagrade, iznosBlaga);
    Command2_Click();
}

void Nagrade::Command2_Click() {
    const Busy busy(this);
    // The turn passes and the playfield is loaded with the new seat on turn before this window
    // unloads itself.
    events::passTurnToPlayfield(env);
    env.forms.unload<Nagrade>();
}

void Nagrade::closeRequested() {
    if (env.forms.isLoaded(this)) Command2_Click();
}

void Nagrade::Form_Load() {
    const int seat = s.naPotezu;
    events::replacePlayfield(env, "\\excellent.wav");
    Image1->load(env.assets.path(s.lice[seat].toText()));
    // This one number feeds the text, the picture and the later takeFind; a number outside 1..11
    // gives empty text, no picture name, and a take that changes nothing.
    brojNagrade = env.random.draw(events::kFindCount);
    Label1->setText(events::findDescription(brojNagrade));
    Image3->load(env.assets.path(events::findPicture(brojNagrade)));
}
