#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace shell {

// Paints a window's background without changing the colours its buttons and boxes inherit.
inline void setWindowColour(QWidget* window, const QColor& colour) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

}  // namespace shell
