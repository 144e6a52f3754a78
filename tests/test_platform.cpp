#include <SDL.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Assets.h"
#include "platform/FolderList.h"
#include "platform/Picture.h"
#include "platform/Sound.h"
#include "platform/twips.h"
#include "support/Harness.h"

namespace {

// A window that unloads itself while it loads, as the playfield does when its redraw opens
// the winner window.
class Vanishing : public Form {
  public:
    explicit Vanishing(Env& e) : Form(e, "Vanishing", 1500, 1500, Frame::None) {}
    void Form_Load() override {
        ++loads;
        env.forms.unload<Vanishing>();
    }
    static inline int loads = 0;
};

class Plain : public Form {
  public:
    explicit Plain(Env& e) : Form(e, "Plain", 1500, 1500, Frame::None) {}
    void Form_Load() override { ++loads; }
    int loads = 0;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A mono 16-bit WAV of the given length of a square wave.
QByteArray wav(int milliseconds, int rate = 8000) {
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 v = (i / 20) % 2 ? 8000 : -8000;
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    QByteArray out;
    auto u32 = [&](quint32 v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out.append("RIFF");
    u32(36 + data.size());
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(data.size());
    out.append(data);
    return out;
}

}  // namespace

TEST(Forms, LoadShowHideUnload) {
    Harness h;
    Plain* w = h.forms.show<Plain>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->loads, 1);
    EXPECT_EQ(h.forms.show<Plain>(), w);  // shown again: no second load
    EXPECT_EQ(w->loads, 1);
    h.forms.hide<Plain>();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(h.forms.loaded<Plain>(), w);
    h.forms.unload<Plain>();
    EXPECT_EQ(h.forms.loaded<Plain>(), nullptr);
    Plain* fresh = h.forms.load<Plain>();
    EXPECT_EQ(fresh->loads, 1);
    EXPECT_FALSE(fresh->isVisible());
}

TEST(Forms, WindowUnloadedDuringItsLoadIsNotShown) {
    Harness h;
    Vanishing::loads = 0;
    EXPECT_EQ(h.forms.show<Vanishing>(), nullptr);
    EXPECT_EQ(Vanishing::loads, 1);
    EXPECT_EQ(h.forms.loaded<Vanishing>(), nullptr);
    Harness::flush();
}

TEST(Forms, UnloadedWindowSurvivesUntilEventLoop) {
    Harness h;
    QPointer<Plain> w = h.forms.load<Plain>();
    h.forms.unload<Plain>();
    ASSERT_FALSE(w.isNull());  // a procedure of it may still be running
    w->loads = 5;
    Harness::flush();
    EXPECT_TRUE(w.isNull());
}

TEST(Forms, EndProgramClosesEverything) {
    Harness h;
    h.forms.show<Plain>();
    h.forms.endProgram();
    EXPECT_EQ(h.programEnded, 1);
    EXPECT_EQ(h.forms.loaded<Plain>(), nullptr);
}

TEST(Twips, FifteenToAPixel) {
    EXPECT_EQ(px(15240), 1016);
    EXPECT_EQ(px(-600), -40);
    EXPECT_EQ(twipsRect(600, 480, 1215, 1815), QRect(40, 32, 81, 121));
}

TEST(Assets, ResolvesBackslashPathsRegardlessOfCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("zvuk/American");
    writeFile(dir.path() + "/zvuk/American/watchthis.wav", "x");
    const Assets assets(dir.path());
    const QString want = dir.path() + "/zvuk/American/watchthis.wav";
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\WATCHTHIS.wav")), want);
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\watchthis.wav")), want);
    EXPECT_EQ(Assets::resolve(assets.path("\\zvuk\\american\\missing.wav")), "");
    EXPECT_EQ(assets.file("polje.gif"), dir.path() + "\\polje.gif");
}

TEST(Picture, MissingOrBrokenFileLeavesItEmpty) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/broken.gif", "not a picture");
    QWidget parent;
    Picture p(&parent, "Image1(3)", QRect(0, 0, 50, 60));
    EXPECT_FALSE(p.load(dir.path() + "\\missing.gif"));
    EXPECT_TRUE(p.isBlank());
    EXPECT_FALSE(p.load(dir.path() + "\\broken.gif"));
    EXPECT_TRUE(p.isBlank());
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
    EXPECT_EQ(own.geometry(), QRect(10, 12, 20, 30));
    Picture stretched(&parent, "stretched", QRect(10, 12, 100, 144), true);
    ASSERT_TRUE(stretched.load(dir.path() + "\\pic.png"));
    EXPECT_EQ(stretched.geometry(), QRect(10, 12, 100, 144));
}

TEST(FolderList, ChainAndSubFoldersAndFallback) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("zvuk/american");
    QDir(dir.path()).mkpath("zvuk/gusar");
    FolderList list;
    list.setPath(dir.path() + "\\zvuk\\");
    EXPECT_EQ(list.path(), dir.path() + "/zvuk");
    ASSERT_GE(list.count(), 3);
    EXPECT_TRUE(list.item(list.count() - 2)->text().endsWith("american"));
    list.open(list.count() - 1);
    EXPECT_EQ(list.path(), dir.path() + "/zvuk/gusar");
    list.setPath(dir.path() + "/nothing/here");
    EXPECT_EQ(list.path(), dir.path());
}

// The SDL backend on the disk driver, which writes what it plays to a file in real time.
class SdlDiskSound : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.path() + "/out.raw"));
        writeFile(dir.path() + "/long.wav", wav(600));
        writeFile(dir.path() + "/short.wav", wav(100));
        writeFile(dir.path() + "/bad.wav", "RIFF nonsense");
    }
    void TearDown() override { qputenv("SDL_AUDIODRIVER", "dummy"); }
    QTemporaryDir dir;
};

TEST_F(SdlDiskSound, WaitBlocksForTheSoundAndBytesReachTheDevice) {
    {
        SdlSound sound;
        QElapsedTimer t;
        t.start();
        sound.play(dir.path() + "\\LONG.wav", Sound::Mode::Wait);
        EXPECT_GE(t.elapsed(), 500);
        EXPECT_FALSE(sound.playing());
    }  // closing the device flushes what it wrote
    EXPECT_GE(QFileInfo(dir.path() + "/out.raw").size(), 600 * 8000 / 1000 * 2 * 9 / 10);
}

TEST_F(SdlDiskSound, BackgroundReturnsAtOnceAndANewSoundCutsIt) {
    SdlSound sound;
    QElapsedTimer t;
    t.start();
    sound.play(dir.path() + "\\long.wav", Sound::Mode::Background);
    EXPECT_LT(t.elapsed(), 400);
    EXPECT_TRUE(sound.playing());
    sound.play(dir.path() + "\\short.wav", Sound::Mode::Wait);
    EXPECT_FALSE(sound.playing());
    EXPECT_LT(t.elapsed(), 500);  // the long sound was cut, not waited for
}

TEST_F(SdlDiskSound, MissingOrBrokenFileReturnsAtOnce) {
    SdlSound sound;
    QElapsedTimer t;
    t.start();
    sound.play(dir.path() + "\\missing.wav", Sound::Mode::Wait);
    sound.play(dir.path() + "\\bad.wav", Sound::Mode::Wait);
    EXPECT_LT(t.elapsed(), 200);
    EXPECT_FALSE(sound.playing());
}
