#include "platform/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/twips.h"
#include "state/Module1.h"

namespace {

QRect availableArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The input a window that refuses input ignores.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

QPoint centredFramePosition(const QSize& client, const QMargins& frame, const QRect& area) {
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(area.center());
    return outer.topLeft();
}

bool describesFrame(const QMargins& m) {
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && !m.isNull();
}

Form::Form(Env& e, const QString& caption, int clientWidthTwips, int clientHeightTwips, Frame frame,
           Placement placement)
    : QWidget(nullptr), env(e), s(e.s), framed_(frame != Frame::None), placement_(placement) {
    setWindowTitle(caption);
    setObjectName(caption);
    switch (frame) {
        case Frame::None:
            setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            break;
        case Frame::FixedSingle:
            setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
            break;
        case Frame::Sizable:
            setWindowFlags(Qt::Window);
            break;
    }
    const QSize client = twipsSize(clientWidthTwips, clientHeightTwips);
    if (placement == Placement::Maximised || frame == Frame::Sizable)
        resize(client);
    else
        setFixedSize(client);
}

void Form::present() {
    if (!isVisible() && refused_) {
        refused_ = false;
        updateInputFilter();
    }
    if (!placed_) {
        placed_ = true;
        if (placement_ == Placement::Maximised) {
            setGeometry(availableArea());
            showMaximized();
        } else {
            // A frameless window is centred once. A framed one is centred with its frame when
            // the window manager has reported it already, else as it is and again once it does.
            const QMargins frame = framed_ ? reportedFrame() : QMargins();
            awaitingFrame_ = framed_ && !describesFrame(frame);
            centre(awaitingFrame_ ? QMargins() : frame);
            show();
        }
    } else if (!isVisible()) {
        if (placement_ == Placement::Maximised)
            showMaximized();
        else
            show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void Form::centre(const QMargins& frame) {
    move(centredFramePosition(size(), frame, availableArea()));
}

QMargins Form::reportedFrame() const {
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

// A window manager tells the frame only after the window is on screen, and moves the window as
// it puts the frame around it. The window is centred again with the first frame it reports, and
// is left where it is from then on, so the player can move it.
void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!awaitingFrame_) return;
    const QMargins frame = reportedFrame();
    if (!describesFrame(frame)) return;
    awaitingFrame_ = false;
    centre(frame);
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeRequested();
}

void Form::refuseInput() {
    refused_ = true;
    updateInputFilter();
}

Form::Busy::Busy(Form* form) : form_(form) {
    ++form->busy_;
    form->updateInputFilter();
}

Form::Busy::~Busy() {
    if (!form_) return;
    --form_->busy_;
    form_->updateInputFilter();
}

void Form::updateInputFilter() {
    const bool wanted = refusesInput();
    if (wanted == filtering_) return;
    filtering_ = wanted;
    // The filter sits on the application, so it sees input for every control of the window,
    // including input posted to a control directly, before the control acts on it.
    if (wanted)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type()) || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != this) return false;
    event->ignore();  // a close request ignored keeps the window
    return true;
}
