/*
 * Runs the duel window between two seats of the shared game state s. The constructor lays out the
 * pictures, the speech cloud, four strike and flee buttons, a timer and the health frame. openDuel
 * loads and shows the window with only the left fighter able to strike. Each strike rolls attack,
 * defence and shield, applies damage, has Komentar show a taunt that Timer1 clears later, hands
 * the strike buttons to the other side and calls Form_Load. Form_Load both redraws every picture
 * and label from s and ends the battle once a fighter's health is 0 or less. Retreat and victory
 * both stop Timer1, reset the background choice and pass the turn.
 */
#include "battle/borba.h"

#include "battle/rules.h"
#include "events/handOver.h"
#include "platform/Assets.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/twips.h"
#include "playfield/Form1.h"
#include "state/Equipment.h"
#include "state/Module1.h"

namespace {
// Timer1 is never set single-shot, so after a strike it fires every 6000 ms until retreat or
// endBattle stops it. Each strike's start() restarts the count, and repeats only clear an already
// empty cloud.
constexpr int kStrikePause = 6000;  // ms a taunt stays before the timer clears it

// The picture loaded into any slot that should show nothing: the cloud before and after a taunt, a
// missing weapon or a missing shield.
QString providno(const Assets& assets) {
    return assets.file(QStringLiteral("providno.gif"));
}

// A picture control that shows one of the pictures built into the program until play loads
// its own.
Picture* designPicture(QWidget* parent, const char* name, const QRect& box, const char* builtin,
                       bool stretch = true) {
    auto* p = new Picture(parent, name, box, stretch);
    // Loaded from the program's Qt resources under :/builtin/, so the window shows something
    // before Form_Load reads the game's own files.
    p->setDesignPicture(QStringLiteral(":/builtin/") + builtin);
    return p;
}
}  // namespace

borba::borba(Env& e) : Form(e, "Borba", 9120, 8250, Form::Frame::None, Form::Placement::Centred) {
    // Created back to front, so that each control lies over the ones made before it.
    pozadina = new Picture(this, "pozadina", twipsRect(0, 0, 9135, 8295));
    // The cloud starts with a built-in picture; openDuel replaces it with the empty picture before
    // the window shows.
    oblak = designPicture(this, "oblak", twipsRect(2520, 1920, 3735, 2295), "battle_cloud.gif");
    // The right sword is the only design picture created with stretch off; the left sword, Image5,
    // stretches.
    Image6 =
        designPicture(this, "Image6", twipsRect(5400, 2400, 1170, 3990), "battle_sword.gif", false);
    Image5 = designPicture(this, "Image5", twipsRect(120, 2520, 1215, 3975), "battle_sword.gif");
    Image2 =
        designPicture(this, "Image2", twipsRect(5880, 4200, 2655, 3735), "battle_body_right.gif");
    Image4 =
        designPicture(this, "Image4", twipsRect(6240, 3240, 1695, 1815), "portrait_design.gif");
    Image1 =
        designPicture(this, "Image1", twipsRect(600, 4320, 2655, 3735), "battle_body_left.gif");
    Image3 = designPicture(this, "Image3", twipsRect(960, 3360, 1695, 1830), "portrait_design.gif");
    Image8 = new Picture(this, "Image8", twipsRect(7320, 4800, 1455, 2055));
    Image7 = new Picture(this, "Image7", twipsRect(2040, 4920, 1500, 2160), false);

    // Starts with the same text as the first shield-block taunt; openDuel empties it before
    // showing, and Komentar fills it after each strike.
    Label8 =
        controls::label(this, twipsRect(3240, 2280, 2535, 1335),
                        "Hehe,ja sam bio pametan pa kupio stit!", fonts::comic(14.25, false, true));

    Timer1 = new QTimer(this);  // silent until the first strike starts it
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    const QFont buttonFont = fonts::comic(8.25, true);
    Command4 =
        controls::graphicalButton(this, twipsRect(4800, 7080, 975, 615), "Povlacenje", buttonFont);
    Command3 = controls::graphicalButton(this, twipsRect(4800, 6480, 975, 615), "Udri", buttonFont);
    Command2 =
        controls::graphicalButton(this, twipsRect(3840, 7080, 975, 615), "Povlacenje", buttonFont);
    Command1 = controls::graphicalButton(this, twipsRect(3840, 6480, 975, 615), "Udri", buttonFont);
    // The right fighter's buttons start disabled. openDuel then enables Command4, so before the
    // first strike either side may flee but only the left may strike.
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    // Tab order runs from Command1 to Command4, although the buttons were created in reverse order
    // for stacking.
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    Frame1 = new QFrame(this);
    Frame1->setGeometry(twipsRect(360, 0, 8415, 1095));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    controls::setBackground(Frame1, controls::kButtonBlue);
    const QFont nameFont = fonts::comic(14.25);
    // Label2 and Label4 hold the left and right health, and Label5 and Label6 the names. Form_Load
    // fills them, and endBattle is handed the loser's health label to set to 0.
    Label4 = controls::label(Frame1, twipsRect(7200, 600, 855, 375), "0", nameFont);
    Label3 = controls::label(Frame1, twipsRect(5880, 600, 1215, 375), "Zdravlje", nameFont);
    Label2 = controls::label(Frame1, twipsRect(1320, 600, 615, 375), "0", nameFont);
    Label1 = controls::label(Frame1, twipsRect(120, 600, 1095, 375), "Zdravlje", nameFont);
    Label7 = controls::label(Frame1, twipsRect(3240, 0, 1695, 735), "Protiv", fonts::comic(24));
    controls::setTextColour(Label7, QColor(255, 0, 0));
    Label6 = controls::label(Frame1, twipsRect(6000, 120, 1935, 375), "Label6", nameFont);
    Label5 = controls::label(Frame1, twipsRect(120, 120, 1935, 375), "Label5", nameFont);
}

borba* borba::openDuel(Env& env) {
    borba* b = env.forms.load<borba>();
    if (!b) return nullptr;
    // The speech text and the cloud are cleared after the load, so the window shows neither before
    // the first strike.
    b->Label8->setText(QString());
    b->oblak->load(providno(env.assets));
    env.forms.show<borba>();
    b->Command1->setEnabled(true);
    b->Command2->setEnabled(true);
    b->Command3->setEnabled(false);
    b->Command4->setEnabled(true);
    // The playfield unloads only after the duel window is on screen and its buttons are set.
    env.forms.unload<Form1>();
    return b;
}

// The seat numbers index the per-seat arrays of s. Each call reads them from s again, so they
// follow any change to naPotezu or protivnik.
int borba::left() const {
    return s.naPotezu;
}

int borba::right() const {
    return s.protivnik.toNumber();
}

// Command1 and Command2 act for the left fighter, and Command3 and Command4 for the right. Each
// one passes its side to strike or retreat.
void borba::Command1_Click() {
    strike(false);
}

void borba::Command2_Click() {
    retreat(false);
}

void borba::Command3_Click() {
    strike(true);
}

void borba::Command4_Click() {
    retreat(true);
}

// A background is drawn only while pozadinaIzabrana is 0, so it stays the same over every strike
// of a duel. Retreat and endBattle set the flag back to 0 for the next duel. For example, a draw
// of 7 loads pozadine\7.jpg.
void borba::Form_Load() {
    if (s.pozadinaIzabrana == 0) {
        s.pozadinaBroj = checked16(env.random.draw(15));
        s.pozadinaIme = QString::number(s.pozadinaBroj);
        pozadina->load(env.assets.path("\\pozadine\\" + s.pozadinaIme + ".jpg"));
        s.pozadinaIzabrana = 1;
    }
    // Clears the shield roll that Komentar has already read at the end of a strike; strike clears
    // it again before rolling anew.
    s.stitBacanje = 0;

    // The left seat is tested first, so it loses if both healths were 0 or less. The return leaves
    // every picture as it was, since endBattle has already passed the turn.
    if (s.zdravlje[left()].toNumber() <= 0) {
        endBattle(right(), left(), Label2);
        return;
    }
    if (s.zdravlje[right()].toNumber() <= 0) {
        endBattle(left(), right(), Label4);
        return;
    }

    // Weapon powers are set again on every refresh from the weapon each seat now carries. The next
    // strike's damage therefore uses that weapon's power.
    battle::setWeaponPowers(s);
    loadBody(Image2, right());
    loadBody(Image1, left());
    // Faces are looked up with path from the key stored in lice, whereas the equipment pictures
    // are looked up with file.
    Image3->load(env.assets.path(s.lice[left()].toText()));
    Image4->load(env.assets.path(s.lice[right()].toText()));
    loadWeapon(Image5, left());
    loadWeapon(Image6, right());

    // An empty shield key shows the empty picture. A non-empty key for which shieldPicture gives
    // nullptr leaves the picture that was loaded before.
    if (s.stit[left()].toText().isEmpty()) Image7->load(providno(env.assets));
    if (s.stit[right()].toText().isEmpty()) Image8->load(providno(env.assets));
    if (const char* shield = equipment::shieldPicture(s.stit[left()]))
        Image7->load(env.assets.file(shield));
    if (const char* shield = equipment::shieldPicture(s.stit[right()]))
        Image8->load(env.assets.file(shield));

    Label5->setText(s.ime[left()].toText());
    Label6->setText(s.ime[right()].toText());
    Label2->setText(s.zdravlje[left()].toText());
    Label4->setText(s.zdravlje[right()].toText());
}

// When bodyPicture gives nullptr for the armour, the picture keeps what it had, which is the
// built-in design picture on the first load.
void borba::loadBody(Picture* body, int seat) {
    if (const char* file = equipment::bodyPicture(s.oklop[seat])) body->load(env.assets.file(file));
}

void borba::loadWeapon(Picture* weapon, int seat) {
    // The weapon key doubles as the picture's name: a key X loads X.gif, and an empty key loads
    // the empty picture.
    const QString key = s.oruzje[seat].toText();
    weapon->load(key.isEmpty() ? providno(env.assets) : env.assets.file(key + ".gif"));
}

void borba::strike(bool rightStrikes) {
    const Busy busy(this);
    // Seats are fixed per side, so attacker and defender swap with the side that strikes.
    const int attacker = rightStrikes ? right() : left();
    const int defender = rightStrikes ? left() : right();

    // The pick is kept in zvukIzbor for the left fighter and in zvukIzbor2 for the right. The
    // right fighter's attack sound plays with Wait, holding the program until it is heard, while
    // the left fighter's plays in the background.
    const int soundPick = env.random.draw(3);
    (rightStrikes ? s.zvukIzbor2 : s.zvukIzbor) = checked16(soundPick);
    env.sound.play(s.zvucnaTema[attacker].toText() + battle::attackSound(soundPick, rightStrikes),
                   rightStrikes ? Sound::Mode::Wait : Sound::Mode::Background);

    // The rolls stay in s because Komentar computes the outcome again from the same three values.
    s.napad = env.random.draw(6);
    s.odbrana = checked16(env.random.draw(6));
    s.stitBacanje = 0;
    // Only a blue or a red shield gives a die. Without one, stitBacanje stays 0, which cannot
    // block a positive attack roll.
    if (const int sides = battle::shieldDie(s.stit[defender]))
        s.stitBacanje = checked16(env.random.draw(sides));

    const auto outcome = battle::strikeOutcome(s.napad.toNumber(), s.odbrana, s.stitBacanje);
    if (outcome == battle::Outcome::ShieldBlock) {
        env.dialogs.message(s.ime[defender].toText() + " se odbranio shtitom!");
    } else {
        // Damage is computed for a hit, a miss and a parry alike, but it is subtracted only on a
        // hit. With power 5, armour 2 and fraction 0.7, it is the whole part of 4 × 0.7, so 2.
        s.steta = checked16(battle::damage(s.snagaOruzja[attacker], s.oklopVrednost[defender],
                                           env.random.fraction()));
        switch (outcome) {
            case battle::Outcome::Hit:
                env.dialogs.message(s.ime[attacker].toText() + " udara!" +
                                    QString::number(s.steta) + " ostecenja!");
                s.zdravlje[defender] = s.zdravlje[defender].minus(s.steta);
                break;
            case battle::Outcome::Miss:
                env.dialogs.message(s.ime[attacker].toText() + " promasuje!");
                break;
            case battle::Outcome::Parry:
            // ShieldBlock was handled before the switch, so only Parry arrives at this message.
            case battle::Outcome::ShieldBlock:
                env.dialogs.message(s.ime[defender].toText() + " parira napad.");
                break;
        }
    }

    // Komentar runs before the timer restarts, so the new taunt gets the full pause.
    Komentar(rightStrikes);
    Timer1->start(kStrikePause);

    // The strike buttons pass to the side that was struck. After the left strikes, only Command3
    // and Command4 stay enabled, and the reverse after the right strikes.
    Command1->setEnabled(rightStrikes);
    Command2->setEnabled(rightStrikes);
    Command3->setEnabled(!rightStrikes);
    Command4->setEnabled(!rightStrikes);

    // The refresh runs last so that the new health shows. When the defender is at 0 or less,
    // endBattle settles the duel from inside it.
    Form_Load();
}

void borba::Komentar(bool rightStruck) {
    Label8->setVisible(true);
    // Loads oblacak.gif when the right fighter struck and oblacak1.gif when the left one did.
    oblak->load(env.assets.file(rightStruck ? QStringLiteral("oblacak.gif")
                                            : QStringLiteral("oblacak1.gif")));

    // The taunt is spoken by the fighter who was struck, in his own voice.
    const int speaker = rightStruck ? left() : right();

    // The generator is reseeded from the clock before the taunt number is drawn. brojPoruke then
    // selects an entry from a table of ten through battle::taunt.
    env.random.reseedFromClock();
    s.brojPoruke = env.random.draw(10);

    const auto outcome = battle::strikeOutcome(s.napad.toNumber(), s.odbrana, s.stitBacanje);
    // Only a hit or a shield block draws a new sound pick. On a parry, zvukIzbor keeps its last
    // value, which after a left strike is that strike's attack-sound pick. A miss always plays the
    // same sound.
    if (const int sounds = battle::tauntSoundDraw(outcome))
        s.zvukIzbor = checked16(env.random.draw(sounds));
    const QString sound = battle::tauntSound(outcome, s.zvukIzbor);
    if (!sound.isEmpty())
        env.sound.play(s.zvucnaTema[speaker].toText() + sound, Sound::Mode::Background);

    Label8->setText(battle::taunt(outcome, s.brojPoruke.toNumber()));
}

// Clears the cloud and the text but leaves Label8 visible; Komentar fills it again on the next
// strike.
void borba::Timer1_Timer() {
    oblak->load(providno(env.assets));
    Label8->setText(QString());
}

void borba::retreat(bool rightFlees) {
    const Busy busy(this);
    const int seat = rightFlees ? right() : left();
    // Resetting the background choice makes the next duel's Form_Load draw a new background.
    s.pozadinaIzabrana = 0;
    // Only the left fighter's flight plays the coward sound.
    if (!rightFlees)
        env.sound.play(env.assets.path("\\zvuk\\american\\coward.wav"), Sound::Mode::Background);
    env.dialogs.message(s.ime[seat].toText() + " je pobegao!!!");

    // For example, a draw of 4 from field 10 moves the fighter to field 6; battle::retreatField
    // handles the wrap near the start.
    const int r = env.random.draw(6);
    s.pozicija[seat] = battle::retreatField(s.pozicija[seat].toNumber(), r);

    // The timer stops before the turn passes, so no later tick clears the cloud after the duel has
    // ended.
    Timer1->stop();
    events::passTurnAfterRetreat<borba>(env);
}

void borba::endBattle(int winner, int loser, QLabel* loserHealth) {
    env.sound.play(s.zvucnaTema[winner].toText() + "\\victory.wav", Sound::Mode::Background);
    const QString name = s.ime[winner].toText();
    env.dialogs.message(name + " je pobedio!!");
    loserHealth->setText("0");
    // The gold named here is the loser's gold before settle moves all of it to the winner.
    env.dialogs.message(name + " dobija " + s.zlato[loser].toText() + " zlatnika.");

    // Weapon and armour are always offered, but the shield only when the loser has one. Each
    // counts only on the exact answer da, and settle runs once all three answers are known.
    battle::Spoils taken;
    taken.weapon = battle::isYes(
        env.dialogs.ask("Da li zelite da uzmete i " + s.oruzje[loser].toText() + "?"));
    taken.armour = battle::isYes(env.dialogs.ask("Da li zelite da uzmete i protivnikov oklop?"));
    const QString shield = s.stit[loser].toText();
    if (!shield.isEmpty())
        taken.shield = battle::isYes(env.dialogs.ask("Da li zelite da uzmete i " + shield + "?"));
    battle::settle(s, winner, loser, taken);

    // As after a retreat, the next duel draws a new background, and no timer tick outlives the
    // battle.
    s.pozadinaIzabrana = 0;
    Timer1->stop();
    events::passTurnAfterBattle<borba>(env);
}
