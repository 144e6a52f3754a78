/*
 * Builds the about window from a table of figure pictures, a spear, a shield and a long text
 * label, then moves that label upward on a half-second timer until it wraps back to its start.
 * Each table row says whether its picture is a head or a body, gives its slot in Image1 or Image2,
 * and gives its box in twips. A close request unloads the window through the form manager instead
 * of leaving it hidden.
 */
#include "shell/credits.h"

#include <iterator>

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/twips.h"

namespace {

// The crowd, front to back.
struct Figure {
    bool head;  // Image1 (head) or Image2 (body)
    // This is the slot in Image1 or Image2, 0..12. The 26 rows fill each of the 13 head slots and
    // each of the 13 body slots exactly once.
    int index;
    int left, top, width, height;
};
// The rows are created in reverse below, because a widget created later is painted above earlier
// ones; that puts the first row on top.
constexpr Figure kCrowd[] = {
    {true, 0, 2760, 5760, 1455, 1455},  {true, 1, 4680, 1800, 1215, 1575},
    {true, 3, 10080, 840, 1455, 1455},  {false, 7, 9960, 1800, 1575, 2895},
    {true, 11, 7320, 5040, 1455, 1455}, {true, 10, 1080, 2400, 1455, 1455},
    {true, 4, 1920, 2640, 1455, 1455},  {true, 9, 120, 2640, 1575, 1575},
    {false, 12, 120, 3480, 1575, 2895}, {false, 6, 960, 3360, 1575, 3015},
    {true, 7, 3360, 840, 1455, 1455},   {false, 11, 1920, 3480, 1575, 2895},
    {true, 6, 7440, 480, 1695, 1695},   {true, 8, 8640, 960, 1455, 1455},
    {false, 4, 7440, 1680, 1815, 2895}, {false, 10, 8520, 1920, 1575, 2655},
    {true, 5, 5520, 840, 1455, 1455},   {false, 9, 5400, 1680, 1575, 3135},
    {false, 0, 2760, 6720, 1575, 2655}, {false, 8, 7440, 6000, 1575, 2655},
    {false, 5, 3240, 1560, 1815, 3735}, {true, 2, 9360, 5040, 1455, 1455},
    {true, 12, 8400, 5160, 1455, 1455}, {false, 3, 8400, 6000, 1575, 2655},
    {false, 2, 4560, 2760, 1575, 2655}, {false, 1, 9240, 6000, 1575, 2655},
};

const char* const kAboutText =
    "MORVELIN\n\n"
    "Igra za cetiri igraca koji sede za istim racunarom i igraju jedan za drugim.\n\n"
    "Na pocetku svaki igrac upise svoje ime, strelicama izabere lice i u spisku foldera "
    "otvori svoju zvucnu temu. Dugme SLEDECI prelazi na sledeceg igraca, a START pocinje "
    "igru.\n\n"
    "Igrac na potezu baci kocku i njegova figura ide napred po stazi od trideset polja. Na "
    "poljima ga cekaju zlatnici, kovcezi sa oruzjem, oklopima i stitovima, ali i opasnosti: "
    "lopovi, psi i inkvizicija.\n\n"
    "Ko stane na polje na kome vec stoji drugi igrac, mora da se bori. Borba ide udarac po "
    "udarac, a slabiji uvek moze da pobegne. Pobednik uzima zlato pobedjenog, a moze da uzme "
    "i njegovo oruzje, oklop i stit.\n\n"
    "Pobedjuje igrac cije je zlato na pocetku njegovog poteza tacno jednako cilju zadatom u "
    "opcijama. Vise zlata od cilja nije dovoljno!\n\n"
    "Srecno u igri!\n\n"
    "Napravio: tim Morvelin";

}  // namespace

credits::credits(Env& e)
    : Form(e, "O igri i autoru", 11730, 8970, Form::Frame::FixedSingle, Form::Placement::Centred) {
    controls::setWindowColour(this, QColor(224, 224, 224));

    // Back to front: the crowd, the spear, the shield, then the text.
    for (auto f = std::rbegin(kCrowd); f != std::rend(kCrowd); ++f) {
        // Object names read like "Image1(3)", matching each picture to its array slot.
        const QString design =
            QStringLiteral("%1(%2)").arg(f->head ? "Image1" : "Image2").arg(f->index);
        auto* p = new Picture(this, design, twipsRect(f->left, f->top, f->width, f->height));
        p->setDesignPicture(QStringLiteral(":/builtin/about_%1%2.gif")
                                .arg(f->head ? "head" : "body")
                                .arg(f->index));
        (f->head ? Image1 : Image2)[f->index] = p;
    }
    Image3 = new Picture(this, QStringLiteral("Image3"), twipsRect(2520, 5280, 495, 3735));
    Image3->setDesignPicture(QStringLiteral(":/builtin/about_spear.gif"));
    Image4 = new Picture(this, QStringLiteral("Image4"), twipsRect(3600, 7080, 1215, 1455));
    Image4->setDesignPicture(QStringLiteral(":/builtin/about_shield.gif"));

    Label1 = controls::label(this, twipsRect(kLabelLeft, kLabelStart, 2775, 9135),
                             QString::fromLatin1(kAboutText), fonts::comic(9.75, true));
    controls::setTextColour(Label1, QColor(0, 0, 192));

    Timer1 = new QTimer(this);
    // Every 500 ms the text moves 60 twips up.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void credits::Timer1_Timer() {
    // Starting at 7920, the top is 120 after 130 ticks and 60 after the next one; on the tick
    // after that it is at or below 100, so it resets to 7920 and drops to 7860. One full cycle is
    // 131 ticks, about 65 seconds.
    if (labelTop_ <= 100) labelTop_ = kLabelStart;
    labelTop_ -= 60;
    Label1->move(px(kLabelLeft), px(labelTop_));
}

void credits::closeRequested() {
    env.forms.unload<credits>();
}
