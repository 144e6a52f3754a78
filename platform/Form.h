#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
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
    // on screen is only raised. A hidden window takes input again once it shows.
    void present();

    // From now on clicks, key presses and close requests that reach the window do nothing,
    // until it is shown again. Forms calls it when it hides or unloads the window, so input
    // already queued for a window that is going away cannot run its actions again.
    void refuseInput();
    bool refusesInput() const { return refused_ || busy_ > 0; }

    // Holds the window's input while one of its actions runs: a click, key press or close
    // request that reaches the window meanwhile (through a message box the action opened, say)
    // does nothing, so the action cannot start again before it has ended. Holds nest.
    class Busy {
      public:
        explicit Busy(Form* form);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        QPointer<Form> form_;  // the action may unload the window; it is deleted later
    };

  protected:
    // The close box or a window manager's close request. The default refuses it: most
    // windows are left only through their own buttons.
    virtual void closeRequested() {}
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The frame the window manager reports around the client; empty while it reports none.
    virtual QMargins reportedFrame() const;

    Env& env;
    Module1& s;

  private:
    void updateInputFilter();
    // Centres the window within the given frame in the available area.
    void centre(const QMargins& frame);

    bool framed_;
    Placement placement_;
    bool placed_ = false;
    bool refused_ = false;
    int busy_ = 0;
    bool filtering_ = false;
    bool awaitingFrame_ = false;  // centred before the window manager reported its frame
};

// The position of a window's outer frame that centres the whole window, a client area of the
// given size within the given frame margins, in the area.
QPoint centredFramePosition(const QSize& client, const QMargins& frame, const QRect& area);

// Whether margins a platform reports describe a frame around the client: none is negative and
// at least one is not empty. While a window manager takes a window over, the platform can report
// its passing state, such as a frame smaller than the client.
bool describesFrame(const QMargins& margins);
