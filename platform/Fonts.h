#pragma once

#include <QFont>

namespace fonts {

// Maps the design fonts onto the fonts installed here ("Comic Sans MS" -> Comic Neue,
// "MS Sans Serif" -> Liberation Sans / DejaVu Sans). Call once after QApplication exists.
void installSubstitutions();

QFont comic(double points, bool bold = false, bool italic = false);
QFont sansSerif(double points, bool bold = false);

}  // namespace fonts
