/*
 * Tests the platform layer the game windows rest on: the window registry reached through a
 * Harness, the twip-to-pixel conversion, the case-insensitive asset lookup, the Picture control
 * and the FolderList. The form tests use two small Form subclasses, one that counts its loads and
 * one that unloads itself from inside Form_Load, and read the registry back through loaded<T>().
 * The Picture and FolderList tests write real files into a QTemporaryDir and pass backslash paths
 * in mixed case. The painting test grabs the screen after processing events, so it needs a window
 * that can really be exposed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/FolderList.h"
#include "platform/Picture.h"
#include "platform/twips.h"
#include "support/Files.h"
#include "support/Harness.h"

namespace {

// A window that unloads itself while it loads, as the playfield does when its redraw opens
// the winner window.
class Vanishing : public Form {
  public:
    explicit Vanishing(Env& e) : Form(e, "Vanishing", 1500, 1500, Frame::None) {}
    void Form_Load() override {
        // The count is static so it can still be read after the registry has destroyed the window;
        // the test resets it to 0 before use.
        ++loads;
        // Unloading from inside its own load is the case that makes show<Vanishing>() return
        // nullptr below.
        env.forms.unload<Vanishing>();
    }
    static inline int loads = 0;
};

class Plain : public Form {
  public:
    explicit Plain(Env& e) : Form(e, "Plain", 1500, 1500, Frame::None) {}
    void Form_Load() override { ++loads; }
    // The count is per instance, so a window loaded again after an unload starts from 0 and shows
    // exactly one load.
    int loads = 0;
};

QImage filled(QSize size, QColor colour) {
    // ARGB32 keeps an alpha channel, so transparent and half-transparent test images can be built.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// What the screen shows at a point of a window once the updates it asked for were painted.
QColor shownAt(QWidget& window, QPoint at) {
    // Pending paint requests are handled first, so the grab sees the updates the window asked for
    // and not the frame before them.
    QApplication::processEvents();
    // The pixel comes from the screen, not from the widget, so it includes the window background
    // behind any transparent picture pixels.
    return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at);
}

}  // namespace

TEST(Forms, LoadShowHideUnload) {
    Harness h;
    Plain* w = h.forms.show<Plain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->loads, 1);
    // A second show returns the loaded instance without running Form_Load again.
    EXPECT_EQ(h.forms.show<Plain>(), w);  // shown again: no second load
    EXPECT_EQ(w->loads, 1);
    // Hiding keeps the window registered, so loaded<Plain>() still finds it.
    h.forms.hide<Plain>();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(h.forms.loaded<Plain>(), w);
    h.forms.unload<Plain>();
    EXPECT_EQ(h.forms.loaded<Plain>(), nullptr);
    // A plain load creates a new instance and runs Form_Load once, but leaves it hidden.
    Plain* fresh = h.forms.load<Plain>();
    EXPECT_EQ(fresh->loads, 1);
    EXPECT_FALSE(fresh->isVisible());
}

TEST(Forms, WindowUnloadedDuringItsLoadIsNotShown) {
    Harness h;
    Vanishing::loads = 0;
    // Form_Load ran and removed the window, so show reports nullptr instead of a window that is
    // already gone.
    EXPECT_EQ(h.forms.show<Vanishing>(), nullptr);
    EXPECT_EQ(Vanishing::loads, 1);
    EXPECT_EQ(h.forms.loaded<Vanishing>(), nullptr);
    // As the next test shows, an unloaded window is only destroyed at flush, so this runs before
    // the harness goes.
    Harness::flush();
}

TEST(Forms, UnloadedWindowSurvivesUntilEventLoop) {
    Harness h;
    // QPointer becomes null once the object is deleted, which lets the test see when destruction
    // really happens.
    QPointer<Plain> w = h.forms.load<Plain>();
    h.forms.unload<Plain>();
    ASSERT_FALSE(w.isNull());  // a procedure of it may still be running
    // The write shows the object is still live memory after unload, not just a pointer that is not
    // yet null.
    w->loads = 5;
    Harness::flush();
    EXPECT_TRUE(w.isNull());
}

TEST(Forms, EndProgramClosesEverything) {
    Harness h;
    h.forms.show<Plain>();
    // The harness counts endProgram calls in programEnded, and every loaded window is unloaded.
    h.forms.endProgram();
    EXPECT_EQ(h.programEnded, 1);
    EXPECT_EQ(h.forms.loaded<Plain>(), nullptr);
}

TEST(Twips, FifteenToAPixel) {
    // There are 15 twips to a pixel: 15240 / 15 = 1016 and -600 / 15 = -40.
    EXPECT_EQ(px(15240), 1016);
    EXPECT_EQ(px(-600), -40);
    // Each of the four values is converted alone: 600→40, 480→32, 1215→81, 1815→121.
    EXPECT_EQ(twipsRect(600, 480, 1215, 1815), QRect(40, 32, 81, 121));
}

TEST(Assets, ResolvesBackslashPathsRegardlessOfCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("zvuk/American");
    writeFile(dir.path() + "/zvuk/American/watchthis.wav", "x");
    const Assets assets(dir.path());
    const QString want = dir.path() + "/zvuk/American/watchthis.wav";
    // The folder on disk is spelled "American"; both case spellings of the request resolve to the
    // on-disk spelling with forward slashes.
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\WATCHTHIS.wav")), want);
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\watchthis.wav")), want);
    // A file that does not exist resolves to an empty string.
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\missing.wav")), "");
    // file() only joins the folder and the name with a backslash and does not check that the file
    // exists.
    EXPECT_EQ(assets.file("polje.gif"), dir.path() + "\\polje.gif");
}

TEST(Picture, MissingOrBrokenFileLeavesItEmptyAndIsReportedOncePerFile) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub");
    writeFile(dir.path() + "/sub/broken.gif", "not a picture");
    QWidget parent;
    Picture p(&parent, "Image1(3)", QRect(0, 0, 50, 60));
    Picture other(&parent, "Image1(4)", QRect(0, 0, 50, 60));
    StderrCapture err;
    // Six loads of each file across two controls, yet each file path is reported only once in
    // total, not once per control.
    for (Picture* picture : {&p, &other, &p}) {
        EXPECT_FALSE(picture->load(dir.path() + "\\SUB\\missing.gif"));
        EXPECT_TRUE(picture->isBlank());
        EXPECT_FALSE(picture->load(dir.path() + "\\sub\\..\\SUB\\Broken.gif"));
        EXPECT_TRUE(picture->isBlank());
    }
    // The missing file is reported as given, with "SUB" in upper case. The broken one exists, so
    // ".." is dropped and the on-disk spelling "sub/broken.gif" is used.
    EXPECT_EQ(err.lines(),
              QStringList({"morvelin: cannot load picture " + dir.path() + "/SUB/missing.gif",
                           "morvelin: cannot load picture " + dir.path() + "/sub/broken.gif"}));
    // The accessible name is the name given to the constructor, here the control-array style
    // "Image1(3)".
    EXPECT_EQ(p.accessibleName(), "Image1(3)");
}

TEST(Picture, OwnSizeOrStretched) {
    QTemporaryDir dir;
    QImage img(20, 30, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    ASSERT_TRUE(img.save(dir.path() + "/pic.png"));
    QWidget parent;
    Picture own(&parent, "own", QRect(10, 12, 100, 144), false);
    ASSERT_TRUE(own.load(dir.path() + "\\PIC.png"));
    // Not stretched: the control keeps its position but takes the image's own size of 20×30.
    EXPECT_EQ(own.geometry(), QRect(10, 12, 20, 30));
    Picture stretched(&parent, "stretched", QRect(10, 12, 100, 144), true);
    ASSERT_TRUE(stretched.load(dir.path() + "\\pic.png"));
    // Stretched: the 100×144 box stays and the image is scaled into it.
    EXPECT_EQ(stretched.geometry(), QRect(10, 12, 100, 144));
}

// What a picture shows over a white window, including a file that changed between two loads
// into the same control, and pictures with nothing to show.
TEST(Picture, PaintsWhatItLoadedLast) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/pic.png";
    QWidget window;
    window.resize(100, 100);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // The stretched box covers (0,0) to (49,59); the own-size control starts at x 60, so a 4×4
    // image there covers x 60–63 and y 0–3.
    Picture stretched(&window, "stretched", QRect(0, 0, 50, 60), true);
    Picture own(&window, "own", QRect(60, 0, 40, 40), false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Each case loads its pictures one after the other into both controls, with no painting
    // in between, and then looks at the screen.
    struct Case {
        std::vector<QImage> loads;
        bool visible;
        QColor shown;
    };
    // In the table, holed has one transparent pixel and is still visible. Blue with alpha 0 shows
    // nothing, like plain transparent. RGB32 has no alpha, so red stays visible.
    const QImage red = filled({4, 4}, Qt::red);
    const QImage green = filled({4, 4}, Qt::green);
    const QImage transparent = filled({4, 4}, Qt::transparent);
    QImage holed = filled({4, 4}, Qt::blue);
    holed.setPixelColor(0, 0, Qt::transparent);
    const Case cases[] = {
        {{red}, true, Qt::red},
        {{red}, true, Qt::red},  // read again unchanged
        {{green}, true, Qt::green},
        {{transparent}, false, Qt::white},
        {{transparent}, false, Qt::white},
        {{green}, true, Qt::green},  // the picture painted last, after nothing was shown
        {{red, green}, true, Qt::green},
        {{transparent, green}, true, Qt::green},
        {{green, transparent}, false, Qt::white},
        {{holed}, true, Qt::blue},
        {{filled({4, 4}, QColor(0, 0, 255, 0))}, false, Qt::white},
        {{red.convertToFormat(QImage::Format_RGB32)}, true, Qt::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.name().toStdString() + " after " + std::to_string(c.loads.size()));
        for (const QImage& image : c.loads) {
            // The same file name is rewritten before every load, so a control must read the file
            // again and not keep the picture it decoded earlier for that path.
            ASSERT_TRUE(image.save(file));
            ASSERT_TRUE(stretched.load(dir.path() + "\\pic.png"));
            ASSERT_TRUE(own.load(dir.path() + "\\pic.png"));
        }
        // hasVisiblePixel is true as soon as one pixel has any alpha, as the holed case shows.
        EXPECT_EQ(stretched.hasVisiblePixel(), c.visible);
        EXPECT_EQ(shownAt(window, {40, 50}), c.shown);  // inside the box, outside the image
        EXPECT_EQ(shownAt(window, {63, 3}), c.shown);
        EXPECT_EQ(shownAt(window, {70, 10}), QColor(Qt::white));  // beyond the image's own size
    }
    // Clearing the stretched picture uncovers the white window background under its whole box.
    stretched.clearPicture();
    EXPECT_EQ(shownAt(window, {40, 50}), QColor(Qt::white));
}

TEST(FolderList, ChainAndSubFoldersAndFallback) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("zvuk/american");
    QDir(dir.path()).mkpath("zvuk/gusar");
    FolderList list;
    // The backslashes and the trailing separator are normalised away, so path() ends in "/zvuk".
    list.setPath(dir.path() + "\\zvuk\\");
    EXPECT_EQ(list.path(), dir.path() + "/zvuk");
    // Besides the rows for the folder chain there are two subfolder rows; here they come last,
    // with american just before gusar.
    ASSERT_GE(list.count(), 3);
    EXPECT_TRUE(list.item(list.count() - 2)->text().endsWith("american"));
    list.open(list.count() - 1);
    EXPECT_EQ(list.path(), dir.path() + "/zvuk/gusar");
    // A path that does not exist ends at dir.path(), the deepest existing folder on that path.
    list.setPath(dir.path() + "/nothing/here");
    EXPECT_EQ(list.path(), dir.path());
}
