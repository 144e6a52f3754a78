/*
 * Forms keeps one window per class in windows_ and hands each departing window to discard.
 */
#include "platform/Forms.h"

#include <QCoreApplication>

Forms::~Forms() {
    unloadAll();
}

bool Forms::isLoaded(const Form* w) const {
    for (const auto& [type, window] : windows_)
        if (window == w) return true;
    return false;
}

void Forms::unloadAll() {
    // Moving the map out first means isLoaded already gives false while each window is discarded.
    auto windows = std::move(windows_);
    windows_.clear();
    for (auto& [type, window] : windows) discard(window);
}

void Forms::discard(Form* w) {
    if (!w) return;
    w->refuseInput();
    w->hide();
    w->deleteLater();
}

void Forms::endProgram() {
    unloadAll();
    if (onEnd)
        onEnd();
    else
        QCoreApplication::quit();
}
