#include "shell/pobeda.h"

#include <QApplication>

#include "events/inventar.h"
#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/twips.h"
#include "playfield/Form1.h"
#include "shell/Form2.h"
#include "shell/Kreiranje.h"
#include "shell/rules.h"
#include "state/Equipment.h"
#include "state/Module1.h"

pobeda::pobeda(Env& e)
    : Form(e, "Jeeeee!", 11115, 9825, Form::Frame::None, Form::Placement::Maximised) {
    const QColor white(255, 255, 255);
    controls::setWindowColour(this, white);

    // Back to front.
    Image3 = new Picture(this, QStringLiteral("Image3"), twipsRect(960, 4920, 6000, 3300));
    Image3->setDesignPicture(QStringLiteral(":/builtin/winner_chest.bmp"));
    Image5 = new Picture(this, QStringLiteral("Image5"), twipsRect(2520, 1440, 1215, 3975));
    Image1 = new Picture(this, QStringLiteral("Image1"), twipsRect(2880, 3240, 3180, 3990));
    Image1->setDesignPicture(QStringLiteral(":/builtin/battle_body_left.gif"));
    Image7 = new Picture(this, QStringLiteral("Image7"), twipsRect(4320, 3960, 1740, 2160));
    Image7->setDesignPicture(QStringLiteral(":/builtin/winner_shield.gif"));
    Image2 = new Picture(this, QStringLiteral("Image2"), twipsRect(3360, 1800, 1695, 2310));
    Image2->setDesignPicture(QStringLiteral(":/builtin/portrait_design.gif"));

    Label1 = controls::label(this, twipsRect(4680, 0, 4215, 1095), QString(),
                             fonts::sansSerif(24, true));
    controls::setBackground(Label1, white);
    Label2 = controls::label(this, twipsRect(4680, 1080, 3495, 615), QStringLiteral("JE POBEDNIK!"),
                             fonts::comic(21.75, true));
    Command1 = controls::button(this, twipsRect(3960, 8280, 1335, 735), QStringLiteral("Izadji"),
                                QApplication::font());
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void pobeda::Form_Load() {
    const int seat = s.naPotezu;
    Label1->setText(s.ime[seat].toText());
    if (const char* body = equipment::bodyPicture(s.oklop[seat]))
        Image1->load(env.assets.file(QString::fromLatin1(body)));
    Image2->load(env.assets.path(s.lice[seat].toText()));
    if (equipment::hasWeapon(s.oruzje[seat]))
        Image5->load(env.assets.file(s.oruzje[seat].toText() + QStringLiteral(".gif")));

    env.sound.play(env.assets.path(QStringLiteral("\\zvuk\\masa.wav")), Sound::Mode::Wait);
    env.sound.play(env.assets.path(QStringLiteral("\\zvuk\\royal.wav")), Sound::Mode::Background);
    // The winner takes the playfield's place: the redraw that opened this window ends when this
    // returns, and whoever was about to show the playfield finds it unloaded.
    env.forms.unload<Form1>();
}

// The game is over: the next "START" creates the players of a new game afresh. The old game's
// windows go with it, an inventory left open among them.
void pobeda::Command1_Click() {
    const Busy busy(this);
    shell::forgetGame(s);
    env.forms.unload<Kreiranje>();
    env.forms.unload<inventar>();
    env.forms.show<Form2>();
    env.forms.unload<pobeda>();
}
