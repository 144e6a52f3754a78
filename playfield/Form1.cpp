/*
 * Builds the maximised playfield window from pictures placed in twips around a ring of 30 tiles,
 * and runs each turn. A die click rolls 1..6 and moves the seat on turn, then hands control to the
 * duel, Nagrade or opasnost window, or passes the turn and redraws through Form_Load. Form_Load
 * gives the fields their types once per game and redraws every tile and figure from the shared
 * game state. It then shows the winner window when the gold of the seat on turn equals krajIgre,
 * or skips a seat whose inkvizicija flag is 1 by passing the turn and redrawing again.
 */
#include "playfield/Form1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPoint>

#include "battle/borba.h"
#include "events/Nagrade.h"
#include "events/inventar.h"
#include "events/opasnost.h"
#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/twips.h"
#include "playfield/rules.h"
#include "shell/opcije.h"
#include "shell/pobeda.h"
#include "state/Equipment.h"
#include "state/Module1.h"

namespace {

// Top-left corner of each field's tile: a ring down the left side, along the bottom, up the
// right side and back along the top.
constexpr QPoint kTile[30] = {
    {600, 480},    {600, 2280},   {600, 4080},   {600, 5880},   {600, 7680},   {1800, 7680},
    {3000, 7680},  {4200, 7680},  {5400, 7680},  {6600, 7680},  {7800, 7680},  {9000, 7680},
    {10200, 7680}, {11400, 7680}, {12600, 7680}, {13800, 7680}, {13800, 5880}, {13800, 4080},
    {13800, 2280}, {13800, 480},  {12600, 480},  {11400, 480},  {10200, 480},  {9000, 480},
    {7800, 480},   {6600, 480},   {5400, 480},   {4200, 480},   {3000, 480},   {1800, 480}};

// Overlay offsets from the tile's corner.
QPoint headOffset(int) {
    // Every head sits 120 twips right of its tile's corner and 600 above it, whatever the field.
    return {120, -600};
}
QPoint weaponOffset(int field) {
    // Fields 2 and 3 lift the weapon 600 twips above the corner; every other field lifts it 720.
    return field == 2 || field == 3 ? QPoint(-120, -600) : QPoint(-120, -720);
}
QPoint shieldOffset(int field) {
    if (field == 0) return {600, 360};
    if (field == 15 || field == 17) return {480, 240};
    return {600, 240};
}

// Makes one picture per field, named like Image4(5), at the tile's corner plus that field's
// offset. For field 5's weapon, (1800, 7680) + (-120, -720) gives (1680, 6960) twips, which px
// rounds to pixels (112, 464).
std::array<Picture*, 30> pictureArray(QWidget* parent, const char* name, QPoint (*offset)(int),
                                      int width, int height) {
    std::array<Picture*, 30> pictures{};
    for (int field = 0; field < 30; ++field) {
        const QPoint at = kTile[field] + offset(field);
        pictures[field] = new Picture(parent, QStringLiteral("%1(%2)").arg(name).arg(field),
                                      twipsRect(at.x(), at.y(), width, height));
    }
    return pictures;
}

}  // namespace

Form1::Form1(Env& e)
    : Form(e, "Form1", 15240, 10185, Form::Frame::None, Form::Placement::Maximised) {
    controls::setWindowColour(this, QColor(255, 255, 255));

    // Created back to front: tiles, heads, weapons, the card pictures, shields, labels, buttons.
    Image1 = pictureArray(
        this, "Image1", [](int) { return QPoint(0, 0); }, 1215, 1815);
    // Heads stay hidden until Form_Load shows the ones on fields where a figure stands; nothing
    // here hides them again.
    Image2 = pictureArray(this, "Image2", headOffset, 855, 975);
    for (Picture* head : Image2) head->hide();
    Image4 = pictureArray(this, "Image4", weaponOffset, 375, 1695);
    Image5 = new Picture(this, "Image5", twipsRect(2640, 3120, 1935, 3375));
    Image5->setDesignPicture(":/builtin/cards_stack.gif");
    Image6 = new Picture(this, "Image6", twipsRect(9480, 3600, 2175, 2655));
    Image6->setDesignPicture(":/builtin/cards_fan.gif");
    Image7 = pictureArray(this, "Image7", shieldOffset, 780, 960);

    Label1 =
        controls::label(this, twipsRect(6360, 2880, 1095, 255), "Na potezu:", fonts::comic(9.75));
    Label2 =
        controls::label(this, twipsRect(7560, 2880, 1095, 255), "Label2", fonts::comic(9.75, true));

    const QRect die = twipsRect(6480, 3840, 1815, 1575);
    Command1 = controls::graphicalButton(this, die, QString(), QApplication::font(),
                                         QApplication::palette().color(QPalette::Button));
    Command1->setAccessibleName("Command1");
    const QSize face = die.size() - QSize(4, 4);  // inside the button's border
    const QPixmap dice(":/builtin/die.gif");
    // When the die picture is missing, the button keeps its icon size but has no icon.
    if (!dice.isNull())
        Command1->setIcon(
            QIcon(dice.scaled(face, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    Command1->setIconSize(face);
    Command2 = controls::graphicalButton(this, twipsRect(6600, 6000, 1455, 375), "Opcije",
                                         fonts::sansSerif(8.25, true));
    Command3 = controls::graphicalButton(this, twipsRect(6600, 6360, 1455, 375), "Inventar",
                                         fonts::sansSerif(8.25, true));
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
}

void Form1::Command1_Click() {
    const Busy busy(this);
    // The generator is reseeded just before each roll; draw(6) truncates fraction times 6 and adds
    // 1, so 0.52 gives 3 + 1 = 4.
    env.random.reseedFromClock();
    const int roll = env.random.draw(6);
    env.dialogs.message(QString::number(roll));

    const int mover = s.naPotezu;
    const int field = playfield::move(s.pozicija[mover].toNumber(), roll);
    // The new field is stored before findOpponent runs, so the search sees the mover already
    // there.
    s.pozicija[mover] = field;

    s.protivnik = playfield::findOpponent(s, mover, field);
    // A protivnik under 4 starts a duel, and the click ends here without passing the turn or
    // redrawing.
    if (s.protivnik.toNumber() < 4) {
        borba::openDuel(env);  // the battle window takes the playfield's place
        return;
    }

    // The find and danger windows unload the playfield as they load.
    const Dynamic& type = s.tipPolja[field];
    // A Nagrade or opasnost field likewise ends the click at once; only a coin field and a plain
    // field go on to pass the turn.
    if (type.equals(kNagrada)) {
        env.forms.show<Nagrade>();
        return;
    }
    if (type.equals(kOpasnost)) {
        env.forms.show<opasnost>();
        return;
    }
    if (type.equals(kCoin)) {
        env.dialogs.message("Nasli ste jedan zlatnik!");
        s.zlato[mover] = s.zlato[mover].plus(1);
    }
    // Form_Load then redraws the board and runs its checks for whichever seat s.naPotezu holds
    // after PredajPotez.
    s.PredajPotez();
    Form_Load();
}

void Form1::Command2_Click() {
    env.forms.show<opcije>();
}

void Form1::Command3_Click() {
    env.forms.show<inventar>();
}

// Gives -1 for a seat not in play or one whose position lies outside 0..29, so callers can index
// the 30-picture arrays without further checks.
int Form1::fieldOf(int seat) const {
    if (!s.inPlay(seat)) return -1;
    const int field = s.pozicija[seat].toNumber();
    return field >= 0 && field < 30 ? field : -1;
}

void Form1::Form_Load() {
    // Field types, once per game.
    if (s.novaIgra == 1) {
        // The flag is cleared first, so later loads keep the same field types for the rest of the
        // game.
        s.novaIgra = 0;
        env.random.reseedFromClock();
        // The loop starts at 1, so field 0 keeps whatever type it already has; each other field
        // gets the type fieldType gives for a draw of 1..8.
        for (int field = 1; field < 30; ++field)
            s.tipPolja[field] = playfield::fieldType(env.random.draw(8));
    }

    // Heads of occupied fields are shown here, before their pictures are loaded below.
    for (int seat = 0; seat < 4; ++seat)
        if (const int field = fieldOf(seat); field >= 0) Image2[field]->show();

    // Every field shows its type and no overlays.
    const QString providno = env.assets.file("providno.gif");
    // Field 0 gets polje.gif first; the loop below replaces it only when its type names a tile
    // picture.
    Image1[0]->load(env.assets.file("polje.gif"));
    for (int field = 0; field < 30; ++field) {
        if (const char* tile = playfield::tilePicture(s.tipPolja[field]))
            Image1[field]->load(env.assets.file(tile));
        // Every overlay goes back to providno.gif before the figures are drawn, so a figure that
        // moved leaves nothing on its old field.
        Image7[field]->load(providno);
        Image2[field]->load(providno);
        Image4[field]->load(providno);
    }

    // The figures: on a shared field the higher seat's picture is drawn last.
    for (int seat = 0; seat < 4; ++seat) {
        const int field = fieldOf(seat);
        if (field < 0) continue;
        // The body picture replaces the tile in Image1; when bodyPicture gives null, the tile
        // stays in view.
        if (const char* body = equipment::bodyPicture(s.oklop[seat]))
            Image1[field]->load(env.assets.file(body));
        if (const char* shield = equipment::shieldPicture(s.stit[seat]))
            Image7[field]->load(env.assets.file(shield));
    }
    for (int seat = 0; seat < 4; ++seat)
        if (const int field = fieldOf(seat); field >= 0)
            Image2[field]->load(env.assets.path(s.lice[seat].toText()));
    for (int seat = 0; seat < 4; ++seat) {
        const int field = fieldOf(seat);
        if (field >= 0 && equipment::hasWeapon(s.oruzje[seat]))
            Image4[field]->load(env.assets.file(s.oruzje[seat].toText() + ".gif"));
    }

    // The winner window takes the playfield's place: nothing of the playfield runs after it.
    const int onTurn = s.naPotezu;
    // Only exact equality with krajIgre wins. The check runs after drawing, so the board is up to
    // date behind the winner window.
    if (s.zlato[onTurn].equals(s.krajIgre)) {
        env.forms.show<pobeda>();
        return;
    }

    Label2->setText(s.ime[onTurn].toText());

    // The flag is cleared before the turn passes. The nested Form_Load redraws and checks the next
    // seat, so a run of flagged seats is skipped one after another, once each.
    if (s.inkvizicija[onTurn].equals(1)) {
        env.dialogs.message("Na potezu je " + s.ime[onTurn].toText() +
                            ",ali njega trenutno muchi inkvizicija...");
        s.inkvizicija[onTurn] = 0;
        s.PredajPotez();
        Form_Load();
    }
}
