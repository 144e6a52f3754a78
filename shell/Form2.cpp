/*
 * Builds the title window and routes its four buttons. START hands over to the player-creation
 * window and hides this one, OPCIJE opens the options window over it, AUTOR opens the about
 * window, and KRAJ ends the program. Loading sets the gold target in the shared state to 100 and
 * clears the background choice; the options window then shows and edits that target.
 */
#include "shell/Form2.h"

#include <QApplication>

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/twips.h"
#include "shell/Kreiranje.h"
#include "shell/credits.h"
#include "shell/opcije.h"
#include "state/Module1.h"

Form2::Form2(Env& e)
    : Form(e, "MORVELIN!", 10410, 9525, Form::Frame::None, Form::Placement::Centred) {
    controls::setWindowColour(this, QColor(224, 224, 224));

    // Back to front: the pictures, the labels, then the buttons.
    auto picture = [this](int n, const QRect& box) {
        auto* p = new Picture(this, QStringLiteral("Image%1").arg(n), box);
        p->setDesignPicture(QStringLiteral(":/builtin/title%1.gif").arg(n));
        return p;
    };
    Image1 = picture(1, twipsRect(1440, 840, 1935, 2655));
    Image2 = picture(2, twipsRect(2760, 2520, 2775, 2895));
    Image3 = picture(3, twipsRect(6840, 5880, 2175, 3255));
    Image4 = picture(4, twipsRect(0, 4200, 2085, 2670));
    Image5 = picture(5, twipsRect(6360, 240, 2805, 3840));
    Image6 = picture(6, twipsRect(4920, 3240, 2280, 2970));
    Image7 = picture(7, twipsRect(1560, 6120, 1545, 2100));

    Label1 = controls::label(this, twipsRect(3480, 480, 4455, 1695), QStringLiteral("DEMO"),
                             fonts::comic(48, true));
    controls::setTextColour(Label1, QColor(255, 0, 0));

    Label2 = controls::label(this, twipsRect(360, 8520, 2415, 735),
                             QStringLiteral("Igra za cetiri igraca"), QApplication::font());
    // The button colour as background makes this label stand out as a panel on the grey window.
    controls::setBackground(Label2, QApplication::palette().color(QPalette::Button));

    const QFont buttonFont = fonts::comic(8.25, true);
    Command1 = controls::graphicalButton(this, twipsRect(3240, 6360, 2535, 735),
                                         QStringLiteral("START"), buttonFont);
    Command2 = controls::graphicalButton(this, twipsRect(3240, 7080, 2535, 735),
                                         QStringLiteral("OPCIJE"), buttonFont);
    Command3 = controls::graphicalButton(this, twipsRect(3240, 8520, 2535, 735),
                                         QStringLiteral("KRAJ"), buttonFont);
    Command4 = controls::graphicalButton(this, twipsRect(3240, 7800, 2535, 735),
                                         QStringLiteral("AUTOR"), buttonFont);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // Tab runs START, OPCIJE, KRAJ, AUTOR in member order, not in screen order: AUTOR sits above
    // KRAJ.
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    Command1->setFocus();
}

void Form2::Form_Load() {
    // A target of 100 is what the options window shows until the player types another one.
    s.krajIgre = 100;
    s.pozadinaIzabrana = 0;
}

void Form2::Command1_Click() {
    env.forms.show<Kreiranje>();
    // The title window is only hidden, not unloaded, so the winner window can show it again at the
    // end of a game.
    env.forms.hide<Form2>();
}

void Form2::Command2_Click() {
    // Options open over the title without hiding it.
    env.forms.show<opcije>();
}

void Form2::Command3_Click() {
    env.forms.endProgram();
}

void Form2::Command4_Click() {
    env.forms.show<credits>();
}
