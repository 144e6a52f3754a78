#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include "platform/Env.h"

struct Module1;

// A window of the game: a top-level widget with a fixed design (client size in twips, frame
// and placement) and a load procedure that Forms runs when it loads the window.
class Form : public QWidget {
  public:
    enum class Frame {
        None,         // no title bar, no close box, no task-bar button
        FixedSingle,  // title bar with a close box only; cannot be resized
        Sizable,      // the ordinary resizable frame
    };
    enum class Placement { Centred, Maximised };

    Form(Env& env, const QString& caption, int clientWidthTwips, int clientHeightTwips, Frame frame,
         Placement placement = Placement::Centred);

    virtual void Form_Load() {}

    // Shows the window: at its first showing it is centred (or maximised); a window already
    // on screen is only raised.
    void present();

  protected:
    // The close box or a window manager's close request. The default refuses it: most
    // windows are left only through their own buttons.
    virtual void closeRequested() {}
    void closeEvent(QCloseEvent* event) override;

    Env& env;
    Module1& s;

  private:
    Placement placement_;
    bool placed_ = false;
};
