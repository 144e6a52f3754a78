// The platform's windows and modal boxes: placement and how they show typed text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "support/Harness.h"
#include "support/Print.h"
#include "support/Typed.h"

namespace {

const QString kTyped = QStringLiteral("<b>Ana</b>  &amp; co");

// Runs check on the modal box the next call opens, then closes the box.
template <class Box>
void whenOpen(std::function<void(Box*)> check) {
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no modal box open";
            return;
        }
        check(box);
        box->done(QDialog::Accepted);
    });
}

}  // namespace

TEST(Dialogs, MessagesAndPromptsShowTypedTextAsTyped) {
    QtDialogs dialogs;
    whenOpen<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        expectShownAsTyped(label, kTyped + " je pobegao!!!");
        EXPECT_EQ(box->windowTitle(), "Morvelin");
    });
    dialogs.message(kTyped + " je pobegao!!!");

    whenOpen<QInputDialog>([](QInputDialog* dialog) {
        auto* label = dialog->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        expectShownAsTyped(label, kTyped + "?");
        EXPECT_EQ(label->buddy(), nullptr);  // so "&" is no shortcut mark
        dialog->setTextValue(kTyped);
    });
    EXPECT_EQ(dialogs.ask(kTyped + "?"), kTyped);
}

TEST(Placement, TheWholeFrameIsCentredInTheAvailableArea) {
    struct Case {
        QSize client;
        QMargins frame;
        QRect area;
        QPoint frameAt;
    } const cases[] = {
        {{400, 300}, {}, {0, 0, 1000, 800}, {300, 250}},
        // a title bar of 20 and borders of 1: the frame is 402 x 322
        {{400, 300}, {1, 20, 1, 1}, {0, 0, 1000, 800}, {299, 239}},
        // a panel takes the top 30 pixels of the screen
        {{400, 300}, {1, 20, 1, 1}, {0, 30, 1000, 770}, {299, 254}},
        // wider than the area: the frame overhangs both sides alike
        {{1200, 300}, {}, {0, 0, 1000, 800}, {-100, 250}},
    };
    for (const Case& c : cases) {
        const QPoint at = centredFramePosition(c.client, c.frame, c.area);
        EXPECT_EQ(at, c.frameAt);
        const QRect outer(at, c.client.grownBy(c.frame));
        EXPECT_LE(std::abs(outer.center().x() - c.area.center().x()), 1);
        EXPECT_LE(std::abs(outer.center().y() - c.area.center().y()), 1);
    }
}

TEST(Placement, AWindowOpensCentred) {
    Harness h;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Form::Frame frame : {Form::Frame::None, Form::Frame::FixedSingle}) {
        Form w(h.env, "w", 3000, 1500, frame);
        w.present();
        EXPECT_EQ(w.frameGeometry().topLeft(),
                  centredFramePosition(w.size(), w.windowHandle()->frameMargins(), area));
        EXPECT_EQ(w.frameGeometry().center(), area.center());
    }
}

namespace {
// A window whose platform reports what the test tells it: a frame, and a move with it.
struct Reporting : Form {
    Reporting(Env& env, Frame frame) : Form(env, "w", 6000, 4500, frame) {}
    QMargins reportedFrame() const override { return frame; }
    void report(const QPoint& at, const QMargins& margins) {
        frame = margins;
        QMoveEvent event(at, geometry().topLeft());
        QCoreApplication::sendEvent(this, &event);
    }
    QMargins frame;
};

struct Report {
    QPoint at;
    QMargins frame;
};
}  // namespace

// What a window manager reports while it takes a window over: the client at (0, 0) in a frame
// of 1 x 1, then the frame it draws. Whatever comes meanwhile, the whole window ends centred,
// and once there it stays where the player drags it.
TEST(Placement, AWindowEndsCentredWithTheFrameTheWindowManagerDraws) {
    Harness h;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins oneByOne(0, 0, -399, -299);  // around a client of 400 x 300
    const QMargins titleBar(1, 20, 1, 1);
    struct Case {
        const char* name;
        Form::Frame frame;
        std::vector<Report> reports;
        QMargins drawn;  // the frame the window ends in
    } const cases[] = {
        {"frameless", Form::Frame::None, {{{0, 0}, oneByOne}, {{200, 150}, {}}}, {}},
        {"frameless, the passing state last", Form::Frame::None, {{{0, 0}, oneByOne}}, {}},
        {"framed",
         Form::Frame::FixedSingle,
         {{{0, 0}, oneByOne}, {{0, 0}, {}}, {{201, 170}, titleBar}, {{201, 170}, titleBar}},
         titleBar},
        {"framed, a frame with a side below nothing",
         Form::Frame::FixedSingle,
         {{{0, 0}, {1, 20, -1, 1}}, {{201, 170}, titleBar}},
         titleBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reporting w(h.env, c.frame);
        ASSERT_EQ(w.size(), QSize(400, 300));
        w.present();
        for (const Report& r : c.reports) w.report(r.at, r.frame);
        EXPECT_EQ(w.frameGeometry().topLeft(), centredFramePosition(w.size(), c.drawn, area));

        w.move(10, 10);  // the player drags it
        w.report(w.geometry().topLeft(), c.drawn);
        EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(10, 10));
    }
}

namespace {
// A window with one button that counts its clicks.
struct Counter : Form {
    explicit Counter(Env& env) : Form(env, "Counter", 1500, 1500, Frame::None) {
        button = new QPushButton("OK", this);
        button->setGeometry(0, 0, 80, 30);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    QPushButton* button = nullptr;
    int clicks = 0;
};
}  // namespace

TEST(Form, IgnoresInputWhileHiddenOrBusyAndTakesItAgainWhenShown) {
    Harness h;
    Counter* w = h.forms.show<Counter>();
    QTest::mouseClick(w->button, Qt::LeftButton);
    EXPECT_EQ(w->clicks, 1);
    {
        const Form::Busy busy(w);
        QTest::mouseClick(w->button, Qt::LeftButton);
        w->button->setFocus();
        QTest::keyClick(w->button, Qt::Key_Space);
        EXPECT_EQ(w->clicks, 1);
    }
    QTest::keyClick(w->button, Qt::Key_Space);
    EXPECT_EQ(w->clicks, 2);

    h.forms.hide<Counter>();
    QTest::mouseClick(w->button, Qt::LeftButton);
    QTest::keyClick(w->button, Qt::Key_Space);
    EXPECT_EQ(w->clicks, 2);
    h.forms.show<Counter>();
    QTest::mouseClick(w->button, Qt::LeftButton);
    EXPECT_EQ(w->clicks, 3);
}
