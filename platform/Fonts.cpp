/*
 * Registers fallbacks for the design's font families and builds fonts by those names, so Qt uses
 * an installed substitute wherever the design family is missing.
 */
#include "platform/Fonts.h"

#include <QStringList>

namespace fonts {

void installSubstitutions() {
    // Qt tries the substitutes in list order, so DejaVu Sans is used only when neither Comic Neue
    // family is installed.
    QFont::insertSubstitutions("Comic Sans MS", QStringList()
                                                    << QStringLiteral("Comic Neue")
                                                    << QStringLiteral("Comic Neue Angular")
                                                    << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions("MS Sans Serif", QStringList() << QStringLiteral("Liberation Sans")
                                                              << QStringLiteral("DejaVu Sans"));
}

namespace {
QFont make(const char* family, double points, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
}  // namespace

// Only the design name is given; the substitution picks the real family when the font is matched.
QFont comic(double points, bool bold, bool italic) {
    return make("Comic Sans MS", points, bold, italic);
}
QFont sansSerif(double points, bool bold) {
    return make("MS Sans Serif", points, bold, false);
}

}  // namespace fonts
