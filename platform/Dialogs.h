#pragma once

#include <QString>

class QWidget;

// Modal boxes that interrupt play.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message with one OK button; returns when it is closed.
    virtual void message(const QString& text) = 0;
    // A question over an empty text field with OK and Cancel; Cancel gives "".
    virtual QString ask(const QString& prompt) = 0;
};

class QtDialogs : public Dialogs {
  public:
    void message(const QString& text) override;
    QString ask(const QString& prompt) override;
};
