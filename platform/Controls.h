#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

// Small helpers that build the design's controls.
namespace controls {

inline const QColor kButtonBlue(192, 192, 255);

// A label with top-left plain text (never markup) wrapped at word boundaries within its box;
// transparent unless a background is set.
QLabel* label(QWidget* parent, const QRect& box, const QString& text, const QFont& font);
void setTextColour(QWidget* w, const QColor& colour);
void setBackground(QWidget* w, const QColor& colour);
// Paints a window's background without changing the colours its buttons and boxes inherit.
void setWindowColour(QWidget* window, const QColor& colour);

// A command button; a graphical one shows its background colour.
QPushButton* button(QWidget* parent, const QRect& box, const QString& caption, const QFont& font);
QPushButton* graphicalButton(QWidget* parent, const QRect& box, const QString& caption,
                             const QFont& font, const QColor& background = kButtonBlue);

}  // namespace controls
