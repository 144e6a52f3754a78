/*
 * Builds the design's labels and buttons at fixed boxes and recolours widgets through their
 * palettes. Each control is created with new under the given parent, so Qt deletes it with that
 * parent. graphicalButton layers a style sheet over a plain button().
 */
#include "platform/Controls.h"

#include <QPalette>

namespace controls {

QLabel* label(QWidget* parent, const QRect& box, const QString& text, const QFont& font) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);  // names and answers show as typed
    l->setText(text);
    l->setGeometry(box);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(false);
    return l;
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    // Text and ButtonText are set too, so the colour reaches the text of whichever kind of widget
    // w is.
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    // Without auto-fill the widget leaves its Window colour unpainted, and what lies behind it
    // shows through.
    w->setAutoFillBackground(true);
}

void setWindowColour(QWidget* window, const QColor& colour) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

QPushButton* button(QWidget* parent, const QRect& box, const QString& caption, const QFont& font) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(box);
    b->setFont(font);
    return b;
}

QPushButton* graphicalButton(QWidget* parent, const QRect& box, const QString& caption,
                             const QFont& font, const QColor& background) {
    QPushButton* b = button(parent, box, caption, font);
    const QString c = background.name();
    // darker(125) divides the colour's value by 1.25, so the default kButtonBlue (192,192,255)
    // gives about (154,154,204) for the pressed state.
    const QString dark = background.darker(125).name();
    // %1 occurs several times and every one is replaced by the background; %2 takes the darker
    // colour.
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black;"
                       " border: 2px outset %1; }"
                       "QPushButton:pressed { background-color: %2; border-style: inset; }"
                       "QPushButton:focus { border: 2px solid #404080; }"
                       "QPushButton:disabled { color: #8080a0; }")
            .arg(c, dark));
    return b;
}

}  // namespace controls
