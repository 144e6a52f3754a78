#include "platform/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace {
const QString kTitle = QStringLiteral("Morvelin");
}

// The texts hold what players typed, so they show as plain text: no markup, every blank kept.
void QtDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString QtDialogs::ask(const QString& prompt) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(kTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setWindowModality(Qt::ApplicationModal);
    // The dialog lays itself out when asked for its size; its prompt then exists. Without a
    // buddy the prompt shows an "&" as typed instead of marking a shortcut with it. A label
    // decides that when its text is set, so the prompt is set again once the buddy is gone.
    dialog.adjustSize();
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setBuddy(nullptr);
        label->clear();
        label->setTextFormat(Qt::PlainText);
        label->setText(prompt);
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}
