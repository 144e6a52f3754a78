#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/twips.h"
#include "state/Module1.h"

Form::Form(Env& e, const QString& caption, int clientWidthTwips, int clientHeightTwips, Frame frame,
           Placement placement)
    : QWidget(nullptr), env(e), s(e.s), placement_(placement) {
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
    if (!placed_) {
        placed_ = true;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        if (placement_ == Placement::Maximised) {
            setGeometry(area);
            showMaximized();
        } else {
            QRect r(QPoint(0, 0), size());
            r.moveCenter(area.center());
            move(r.topLeft());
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

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeRequested();
}
