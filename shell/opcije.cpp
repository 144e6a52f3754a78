/*
 * Builds the options window, which edits the gold target kept in the shared state. Loading copies
 * the current target into the text box. "Nastavi igru" reads the text in the current locale, then
 * either stores the target and hides the window, or shows an error message and leaves the window
 * open. "Kraj igre" ends the program.
 */
#include "shell/opcije.h"

#include <QApplication>
#include <QLocale>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/twips.h"
#include "shell/rules.h"
#include "state/Module1.h"

opcije::opcije(Env& e)
    : Form(e, "Opcije", 3390, 2400, Form::Frame::None, Form::Placement::Centred) {
    controls::setWindowColour(this, QColor(128, 128, 255));

    const QFont labelFont = fonts::comic(8.25);
    Label1 = controls::label(this, twipsRect(600, 600, 855, 255), QStringLiteral("Kraj igre na"),
                             labelFont);
    Text1 = new QLineEdit(this);
    Text1->setGeometry(twipsRect(1560, 600, 735, 285));
    Text1->setFont(QApplication::font());
    controls::setBackground(Text1, controls::kButtonBlue);
    Label2 = controls::label(this, twipsRect(2520, 600, 975, 255), QStringLiteral("zlatnika."),
                             labelFont);

    const QFont buttonFont = fonts::comic(8.25, true);
    Command1 = controls::graphicalButton(this, twipsRect(960, 1440, 1695, 375),
                                         QStringLiteral("Nastavi igru"), buttonFont);
    Command2 = controls::graphicalButton(this, twipsRect(960, 1800, 1695, 375),
                                         QStringLiteral("Kraj igre"), buttonFont);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    Command1->setFocus();
}

void opcije::Form_Load() {
    Text1->setText(QString::number(s.krajIgre));
}

void opcije::Command1_Click() {
    const Busy busy(this);
    // Where the locale writes decimals with a point, "150.5" gives 150, "151.5" gives 152, and
    // "40000" gives nothing.
    const std::optional<std::int16_t> target = shell::goldTarget(Text1->text(), QLocale());
    if (!target) {
        // The old target stays unchanged and the window stays open, so the player can type the
        // number again.
        env.dialogs.message(QString::fromLatin1(kBadTargetMessage));
        return;
    }
    s.krajIgre = *target;
    env.forms.hide<opcije>();
}

void opcije::Command2_Click() {
    env.forms.endProgram();
}
