/*
 * Builds the player-creation window and walks the seats one at a time through the shared state,
 * indexed by s.igracBr. Each load rewrites every seat's starting state, clamps the current seat's
 * portrait number and shows that portrait; the arrow buttons step the number and reload. SLEDECI
 * stores the current seat's name and sound folder and moves on to the next seat, while START
 * stores them and opens the playfield. The two radio buttons swap the male and female figure
 * pictures.
 */
#include "shell/Kreiranje.h"

#include <QApplication>

#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/twips.h"
#include "playfield/Form1.h"
#include "shell/rules.h"
#include "state/Module1.h"

namespace {
const QColor kWhite(255, 255, 255);

QLabel* whiteLabel(QWidget* parent, const QRect& box, const QString& text, const QFont& font) {
    QLabel* l = controls::label(parent, box, text, font);
    controls::setBackground(l, kWhite);
    return l;
}

// The radio buttons share a parent and are auto-exclusive by Qt's default, so checking one
// unchecks the other.
QRadioButton* optionButton(QWidget* parent, const QRect& box, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setGeometry(box);
    o->setFont(fonts::comic(8.25));
    controls::setBackground(o, kWhite);
    return o;
}
}  // namespace

Kreiranje::Kreiranje(Env& e)
    : Form(e, "Kreiranje igraca", 7590, 9015, Form::Frame::None, Form::Placement::Centred) {
    controls::setWindowColour(this, kWhite);
    const QFont defaultFont = QApplication::font();

    // Back to front.
    Image1 = new Picture(this, QStringLiteral("Image1"), twipsRect(2520, 1800, 2295, 4455));
    Image1->setDesignPicture(QStringLiteral(":/builtin/male.jpg"));
    Label1 = whiteLabel(this, twipsRect(2880, 120, 735, 375), QStringLiteral("Igrac br"),
                        fonts::comic(9.75));
    Label2 =
        whiteLabel(this, twipsRect(3720, 120, 615, 495), QStringLiteral("0"), fonts::comic(9.75));
    Image3 = new Picture(this, QStringLiteral("Image3"), twipsRect(2400, 1680, 2175, 4455));
    Image3->setDesignPicture(QStringLiteral(":/builtin/female.bmp"));
    // Hidden at first so the male figure shows; at the start neither radio button is checked.
    Image3->hide();
    Image2 = new Picture(this, QStringLiteral("Image2"), twipsRect(2520, 840, 1680, 1845));
    Image2->setDesignPicture(QStringLiteral(":/builtin/portrait_small.gif"));
    Label3 = whiteLabel(this, twipsRect(360, 1680, 1815, 375), QStringLiteral("Zvucna tema:"),
                        defaultFont);

    Command1 =
        controls::button(this, twipsRect(2040, 7080, 495, 975), QStringLiteral(">"), defaultFont);
    Command2 =
        controls::button(this, twipsRect(1560, 7080, 495, 975), QStringLiteral("<"), defaultFont);
    Text1 = new QLineEdit(QStringLiteral("Ime"), this);
    Text1->setGeometry(twipsRect(4680, 120, 1935, 375));
    Text1->setFont(fonts::comic(9.75));
    const QFont buttonFont = fonts::sansSerif(8.25, true);
    Command3 = controls::graphicalButton(this, twipsRect(5160, 4440, 1575, 615),
                                         QStringLiteral("START"), buttonFont);
    Command4 = controls::graphicalButton(this, twipsRect(5160, 3720, 1575, 735),
                                         QStringLiteral("SLEDECI"), buttonFont);
    Option1 = optionButton(this, twipsRect(5280, 2280, 1335, 255), QStringLiteral("Musko"));
    Option2 = optionButton(this, twipsRect(5280, 2640, 1335, 255), QStringLiteral("Zensko"));

    Dir1 = new FolderList(this);
    Dir1->setGeometry(twipsRect(360, 2160, 1815, 2895));
    Dir1->setFont(fonts::comic(8.25));
    controls::setBackground(Dir1, controls::kButtonBlue);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Only the button being switched on reacts. toggled also fires for the button that switches
    // off, and that call would undo the swap just made.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Option2_Click();
    });

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Text1);
    setTabOrder(Text1, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Dir1);
    Command1->setFocus();
}

void Kreiranje::Form_Load() {
    // Reset on every load, so the folder list starts at the sound folder again for each seat.
    Dir1->setPath(env.assets.path(QStringLiteral("\\zvuk\\")));
    // Because this runs on every load, every press of an arrow or SLEDECI rewrites health, fields
    // and weapons for all seats; names and portraits are left as they are.
    shell::giveStartingState(s);

    // A reference, so the clamp writes the corrected number back: pressing > at 13 gives 14, which
    // is clamped back to 13. An empty number stays empty and gives file "\lice01.gif".
    Dynamic& portrait = s.brojLica[s.igracBr];
    shell::clampPortrait(portrait);
    // Seats are shown to the player counted from 1.
    Label2->setText(QString::number(s.igracBr + 1));
    // Portrait number 4, for example, stores "\lice05.gif" as the seat's face, the file the winner
    // window later loads.
    s.lice[s.igracBr] = shell::portraitFile(portrait.toNumber());
    Image2->load(env.assets.path(s.lice[s.igracBr].toText()));
}

void Kreiranje::Command1_Click() {
    // plus throws when the result leaves the int32 range; pressing repeatedly cannot reach that,
    // because each load clamps the number back into 0..13.
    s.brojLica[s.igracBr] = s.brojLica[s.igracBr].plus(1);
    Form_Load();
}

void Kreiranje::Command2_Click() {
    s.brojLica[s.igracBr] = s.brojLica[s.igracBr].minus(1);
    Form_Load();
}

void Kreiranje::storeSeat() {
    s.zvucnaTema[s.igracBr] = Dir1->path();
    s.ime[s.igracBr] = Text1->text();
    s.seatCreated[s.igracBr] = true;
}

void Kreiranje::Command3_Click() {
    // The Busy guard lasts until the handler returns, across the playfield's redraw and any winner
    // window it opens.
    const Busy busy(this);
    storeSeat();
    // When the playfield's redraw finds a winner, the winner window takes its place and the
    // playfield is not shown; this window is hidden either way.
    env.forms.show<Form1>();
    env.forms.hide<Kreiranje>();
}

void Kreiranje::Command4_Click() {
    // The button is disabled when leaving seat 2 for seat 3, so the fourth seat can only be
    // finished with START; seats run 0..3.
    if (s.igracBr == 2) Command4->setEnabled(false);
    storeSeat();
    s.igracBr = checked16(s.igracBr + 1);
    // The reload shows the next seat's number and portrait.
    Form_Load();
}

void Kreiranje::Option1_Click() {
    Image3->hide();
    Image1->show();
}

void Kreiranje::Option2_Click() {
    Image3->show();
    Image1->hide();
}
