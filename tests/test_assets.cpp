// The game's pictures and sounds, as committed under assets/: every file the windows load is
// there, decodes, has the size its window lays it out for, and fits the pictures it is
// combined with (headless bodies under portraits, transparent overlays, cloud tails).

#include <SDL.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The MORVELIN_SOURCE_ASSETS macro fixes the assets folder at build time. Every path below is
// joined to it with a forward slash, so subfolder entries such as pozadine/1.jpg use '/'.
const QString kAssets = QStringLiteral(MORVELIN_SOURCE_ASSETS);

QString assetPath(const QString& rel) {
    return kAssets + QLatin1Char('/') + rel;
}
// This overload lets the C-string tables pass straight in, decoding them as UTF-8.
QString assetPath(const char* rel) {
    return assetPath(QString::fromUtf8(rel));
}

// ---------------------------------------------------------------- pictures

enum class Back { Opaque, Clear };  // Clear: laid over other pictures, background see-through

// One expected picture: its path under the assets folder, the format name the reader must report,
// its exact pixel size, and whether its background is opaque or see-through.
struct PictureFile {
    const char* path;
    // This is compared with QImageReader::format(), which reports "jpeg" for .jpg files, so the
    // table says "jpeg".
    const char* format;
    int width;
    int height;
    Back back;
};

// Lists every picture the windows load. A wrong size fails here, before it can misplace a picture
// in a window.
const PictureFile kPictures[] = {
    // program folder: field tiles and the empty overlay
    {"polje.gif", "gif", 81, 121, Back::Opaque},
    {"opasnost.gif", "gif", 81, 121, Back::Opaque},
    {"kovceg.gif", "gif", 81, 121, Back::Opaque},
    {"coin.gif", "gif", 81, 121, Back::Opaque},
    {"providno.gif", "gif", 16, 16, Back::Clear},
    // bodies, weapons, shields
    {"noarmor.gif", "gif", 212, 266, Back::Clear},
    {"robe.gif", "gif", 212, 266, Back::Clear},
    {"leather.gif", "gif", 212, 266, Back::Clear},
    {"chainmail.gif", "gif", 212, 266, Back::Clear},
    {"plate.gif", "gif", 212, 266, Back::Clear},
    {"dagger.gif", "gif", 78, 266, Back::Clear},
    {"sword.gif", "gif", 78, 266, Back::Clear},
    {"axe.gif", "gif", 78, 266, Back::Clear},
    {"spear.gif", "gif", 78, 266, Back::Clear},
    {"plavistit.gif", "gif", 100, 144, Back::Clear},
    {"crvenistit.gif", "gif", 100, 144, Back::Clear},
    // portraits, clouds, the heap of gold
    {"lice01.gif", "gif", 113, 154, Back::Clear},
    {"lice02.gif", "gif", 113, 154, Back::Clear},
    {"lice03.gif", "gif", 113, 154, Back::Clear},
    {"lice04.gif", "gif", 113, 154, Back::Clear},
    {"lice05.gif", "gif", 113, 154, Back::Clear},
    {"lice06.gif", "gif", 113, 154, Back::Clear},
    {"lice07.gif", "gif", 113, 154, Back::Clear},
    {"lice08.gif", "gif", 113, 154, Back::Clear},
    {"lice09.gif", "gif", 113, 154, Back::Clear},
    {"lice10.gif", "gif", 113, 154, Back::Clear},
    {"lice11.gif", "gif", 113, 154, Back::Clear},
    {"lice12.gif", "gif", 113, 154, Back::Clear},
    {"lice13.gif", "gif", 113, 154, Back::Clear},
    {"lice14.gif", "gif", 113, 154, Back::Clear},
    {"oblacak1.gif", "gif", 232, 154, Back::Clear},
    {"oblacak.gif", "gif", 232, 154, Back::Clear},
    {"zlatnici.gif", "gif", 195, 208, Back::Clear},
    // battle backgrounds
    {"pozadine/1.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/2.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/3.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/4.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/5.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/6.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/7.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/8.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/9.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/10.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/11.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/12.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/13.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/14.jpg", "jpeg", 1024, 768, Back::Opaque},
    {"pozadine/15.jpg", "jpeg", 1024, 768, Back::Opaque},
    // built into the windows
    {"builtin/title1.gif", "gif", 113, 154, Back::Clear},
    {"builtin/title2.gif", "gif", 145, 145, Back::Clear},
    {"builtin/title3.gif", "gif", 98, 145, Back::Clear},
    {"builtin/title4.gif", "gif", 139, 178, Back::Clear},
    {"builtin/title5.gif", "gif", 187, 256, Back::Clear},
    {"builtin/title6.gif", "gif", 144, 198, Back::Clear},
    {"builtin/title7.gif", "gif", 47, 60, Back::Clear},
    {"builtin/male.jpg", "jpeg", 400, 803, Back::Opaque},
    {"builtin/female.bmp", "bmp", 400, 880, Back::Opaque},
    {"builtin/portrait_design.gif", "gif", 113, 154, Back::Clear},
    {"builtin/portrait_small.gif", "gif", 112, 123, Back::Clear},
    {"builtin/winner_shield.gif", "gif", 100, 144, Back::Clear},
    {"builtin/winner_chest.bmp", "bmp", 400, 220, Back::Opaque},
    {"builtin/about_head0.gif", "gif", 187, 256, Back::Clear},
    {"builtin/about_head1.gif", "gif", 287, 395, Back::Clear},
    {"builtin/about_head2.gif", "gif", 113, 154, Back::Clear},
    {"builtin/about_head3.gif", "gif", 250, 376, Back::Clear},
    {"builtin/about_head4.gif", "gif", 107, 134, Back::Clear},
    {"builtin/about_head5.gif", "gif", 139, 178, Back::Clear},
    {"builtin/about_head6.gif", "gif", 145, 145, Back::Clear},
    {"builtin/about_head7.gif", "gif", 144, 198, Back::Clear},
    {"builtin/about_head8.gif", "gif", 47, 60, Back::Clear},
    {"builtin/about_head9.gif", "gif", 112, 123, Back::Clear},
    {"builtin/about_head10.gif", "gif", 78, 103, Back::Clear},
    {"builtin/about_head11.gif", "gif", 131, 190, Back::Clear},
    {"builtin/about_head12.gif", "gif", 125, 140, Back::Clear},
    {"builtin/about_body0.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body1.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body2.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body3.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body4.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body5.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body6.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body7.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body8.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body9.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body10.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body11.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_body12.gif", "gif", 212, 266, Back::Clear},
    {"builtin/about_shield.gif", "gif", 100, 149, Back::Clear},
    {"builtin/about_spear.gif", "gif", 68, 265, Back::Clear},
    {"builtin/battle_body_left.gif", "gif", 212, 266, Back::Clear},
    {"builtin/battle_body_right.gif", "gif", 212, 266, Back::Clear},
    {"builtin/battle_sword.gif", "gif", 78, 266, Back::Clear},
    {"builtin/battle_cloud.gif", "gif", 232, 154, Back::Clear},
    {"builtin/danger_theft.gif", "gif", 266, 302, Back::Clear},
    {"builtin/danger_armour.gif", "gif", 212, 265, Back::Clear},
    {"builtin/danger_weapon.gif", "gif", 261, 247, Back::Clear},
    {"builtin/danger_pillory.gif", "gif", 341, 218, Back::Clear},
    {"builtin/danger_dog.gif", "gif", 440, 263, Back::Clear},
    {"builtin/find_table.gif", "gif", 332, 142, Back::Opaque},
    {"builtin/money_bag.gif", "gif", 212, 266, Back::Clear},
    {"builtin/die.gif", "gif", 121, 105, Back::Clear},
    {"builtin/cards_stack.gif", "gif", 129, 225, Back::Clear},
    {"builtin/cards_fan.gif", "gif", 145, 177, Back::Clear},
};

// Gives a null QImage when the file is missing or does not decode, so every caller asserts
// isNull() before reading pixels.
QImage load(const QString& path) {
    return QImageReader(path).read();
}

// A pixel counts as clear only at alpha 0, so a half-transparent edge pixel counts as drawn.
// Pixels of an image without alpha read as 255, so nothing in it is ever clear.
bool clearAt(const QImage& img, int x, int y) {
    return qAlpha(img.pixel(x, y)) == 0;
}

// Uses a single reader so that each failure can report that reader's own errorString. canRead()
// first checks that the data is a format Qt recognises at all.
void checkPicture(const PictureFile& p) {
    QImageReader reader(assetPath(p.path));
    ASSERT_TRUE(reader.canRead()) << p.path << ": " << reader.errorString().toStdString();
    // A file whose contents are in a different format from the one listed still decodes, so only
    // this check catches it.
    EXPECT_EQ(reader.format().toStdString(), p.format);
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << p.path << ": " << reader.errorString().toStdString();
    EXPECT_EQ(img.width(), p.width);
    EXPECT_EQ(img.height(), p.height);
    if (p.back == Back::Clear) {
        // the window and the pictures behind show through the background
        ASSERT_TRUE(img.hasAlphaChannel()) << p.path;
        // Only the top-left corner is sampled. A Clear picture must be fully transparent there.
        EXPECT_TRUE(clearAt(img, 0, 0)) << p.path;
    } else {
        // JPEG has no alpha, so JPEG entries always pass this check. The check bites on GIF and
        // BMP files that should be opaque.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255) << p.path;
    }
}

// SCOPED_TRACE tags each failure with the path. An ASSERT inside checkPicture returns only from
// checkPicture, so the loop goes on to the next picture.
TEST(Assets, EveryPictureDecodesAtItsLayoutSize) {
    for (const PictureFile& p : kPictures) {
        SCOPED_TRACE(p.path);
        checkPicture(p);
    }
}

// Every pixel is checked, not just the corner. The first drawn pixel stops the test and reports
// its x,y.
TEST(Assets, ProvidnoIsTransparentEverywhere) {
    const QImage img = load(assetPath("providno.gif"));
    ASSERT_FALSE(img.isNull());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_TRUE(clearAt(img, x, y)) << x << "," << y;
}

// The four tiles share one size, so a copy of one tile saved under another name would pass the
// table. Converting to RGB32 compares colour alone, and the loop with i < j compares each of the 6
// pairs once.
TEST(Assets, FieldTilesAreDistinct) {
    const char* tiles[] = {"polje.gif", "opasnost.gif", "kovceg.gif", "coin.gif"};
    std::vector<QImage> imgs;
    for (const char* t : tiles)
        imgs.push_back(load(assetPath(t)).convertToFormat(QImage::Format_RGB32));
    for (size_t i = 0; i < imgs.size(); ++i)
        for (size_t j = i + 1; j < imgs.size(); ++j)
            EXPECT_NE(imgs[i], imgs[j]) << tiles[i] << " vs " << tiles[j];
}

// ---------------------------------------------------------------- pictures that fit together

// A headless figure: its neck is drawn at the point where the window lays the portrait's neck,
// and nothing is drawn just above it, where the portrait is the head.
struct Neck {
    const char* path;
    // The fractions scale to the picture, so 0.45 and 0.23 on a 212x266 body give pixel (95, 61)
    // after truncation.
    double across;  // the neck point, as fractions of the picture
    double down;
    bool clearAbove;  // false for the pillory, whose board runs past the hole
};

// The body pictures share one neck point, while each danger scene carries its own.
const Neck kNecks[] = {
    {"noarmor.gif", 0.45, 0.23, true},
    {"robe.gif", 0.45, 0.23, true},
    {"leather.gif", 0.45, 0.23, true},
    {"chainmail.gif", 0.45, 0.23, true},
    {"plate.gif", 0.45, 0.23, true},
    {"builtin/battle_body_left.gif", 0.45, 0.23, true},
    {"builtin/battle_body_right.gif", 0.45, 0.23, true},
    {"builtin/about_body0.gif", 0.45, 0.23, true},
    {"builtin/about_body7.gif", 0.45, 0.23, true},
    {"builtin/about_body12.gif", 0.45, 0.23, true},
    {"builtin/danger_theft.gif", 0.75, 0.22, true},
    {"builtin/danger_armour.gif", 0.47, 0.22, true},
    {"builtin/danger_weapon.gif", 0.14, 0.24, true},
    {"builtin/danger_pillory.gif", 0.51, 0.38, false},
    {"builtin/danger_dog.gif", 0.36, 0.27, true},
};

// The pixel 4 rows below the neck point must be drawn. Then a grid from 14 to 40 rows above and 20
// columns to either side, every 2 rows and 4 columns, must be clear: 14 rows by 11 columns, 154
// samples.
void checkNeck(const Neck& n) {
    const QImage img = load(assetPath(n.path));
    ASSERT_FALSE(img.isNull()) << n.path;
    const int x = static_cast<int>(n.across * img.width());
    const int y = static_cast<int>(n.down * img.height());
    EXPECT_FALSE(clearAt(img, x, y + 4)) << n.path << ": nothing drawn at the neck";
    // With clearAbove false, only the drawn neck pixel is required.
    if (!n.clearAbove) return;
    for (int dy = 14; dy <= 40; dy += 2)
        for (int dx = -20; dx <= 20; dx += 4) {
            // Clamping keeps a point within 20 columns of a side, or 40 rows of the top, reading
            // the edge pixel instead of falling outside the image.
            const int px = std::clamp(x + dx, 0, img.width() - 1), py = std::max(0, y - dy);
            ASSERT_TRUE(clearAt(img, px, py))
                << n.path << ": drawn at " << px << "," << py << ", where the head goes";
        }
}

TEST(Assets, HeadlessFiguresNeckMeetsThePortrait) {
    for (const Neck& n : kNecks) {
        SCOPED_TRACE(n.path);
        checkNeck(n);
    }
}

// The painted creation figures stand on white: white where the portrait's head is, the figure
// from the neck down.
TEST(Assets, CreationFiguresNeckWhereThePortraitEnds) {
    // The fractions work as in Neck: 0.37 and 0.20 on the 400x803 male.jpg give (148, 160).
    struct Fig {
        const char* path;
        double across, down;
    } const figs[] = {{"builtin/male.jpg", 0.37, 0.20}, {"builtin/female.bmp", 0.44, 0.22}};
    for (const Fig& f : figs) {
        const QImage img = load(assetPath(f.path));
        ASSERT_FALSE(img.isNull()) << f.path;
        const int x = static_cast<int>(f.across * img.width());
        const int y = static_cast<int>(f.down * img.height());
        // qGray is a weighted brightness from 0 to 255. Above 240 counts as white and below 200 as
        // figure, so a pixel between the two passes neither check.
        EXPECT_GT(qGray(img.pixel(5, 5)), 240) << f.path << ": background not white";
        // The samples lie 60 rows above and 20 rows below the neck point, which for male.jpg means
        // rows 100 and 180 of column 148.
        EXPECT_GT(qGray(img.pixel(x, y - 60)), 240) << f.path << ": not white above the neck";
        EXPECT_LT(qGray(img.pixel(x, y + 20)), 200) << f.path << ": no figure below the neck";
    }
}

// Portraits: the neck reaches the bottom edge in the middle, with clear space on either side.
TEST(Assets, PortraitNecksReachTheBottomEdge) {
    // The names run lice01 to lice14, padded to two digits by arg(i, 2, 10, '0'). Four builtin
    // heads follow, held to the same rule.
    QStringList files;
    for (int i = 1; i <= 14; ++i)
        files << QStringLiteral("lice%1.gif").arg(i, 2, 10, QLatin1Char('0'));
    files << QStringLiteral("builtin/portrait_design.gif")
          << QStringLiteral("builtin/portrait_small.gif")
          << QStringLiteral("builtin/about_head0.gif") << QStringLiteral("builtin/about_head8.gif");
    for (const QString& f : files) {
        const QImage img = load(assetPath(f));
        ASSERT_FALSE(img.isNull()) << f.toStdString();
        // The middle of the last row must be drawn and both of its corners clear. A neck that
        // stops short of the edge fails, and so does a drawing filling the whole row.
        const int bottom = img.height() - 1;
        EXPECT_FALSE(clearAt(img, img.width() / 2, bottom)) << f.toStdString();
        EXPECT_TRUE(clearAt(img, 0, bottom)) << f.toStdString();
        EXPECT_TRUE(clearAt(img, img.width() - 1, bottom)) << f.toStdString();
    }
}

// Where a cloud's tail ends: the middle of its lowest drawn row, as a fraction across.
double tailTip(const QImage& img) {
    // Rows are scanned from the bottom up. The first row with a drawn pixel gives the mean x of
    // those pixels over the width: pixels 150 to 160 on a 232-wide cloud give 155/232, about 0.67.
    // A fully clear picture gives -1, which every caller's bound rejects.
    for (int y = img.height() - 1; y >= 0; --y) {
        long sum = 0, count = 0;
        for (int x = 0; x < img.width(); ++x)
            if (!clearAt(img, x, y)) sum += x, ++count;
        if (count) return static_cast<double>(sum) / count / img.width();
    }
    return -1;
}

// oblacak1's tail must end in the right 40% of the picture, while oblacak's and battle_cloud's
// must end in the left 40%.
TEST(Assets, CloudTailsPointToTheFighterWhoAnswers) {
    // after the left fighter's strike the right one answers, and the other way round
    const QImage afterLeft = load(assetPath("oblacak1.gif"));
    const QImage afterRight = load(assetPath("oblacak.gif"));
    const QImage design = load(assetPath("builtin/battle_cloud.gif"));
    ASSERT_FALSE(afterLeft.isNull() || afterRight.isNull() || design.isNull());
    EXPECT_GT(tailTip(afterLeft), 0.6);
    const double right = tailTip(afterRight), des = tailTip(design);
    EXPECT_TRUE(right >= 0 && right < 0.4) << right;
    EXPECT_TRUE(des >= 0 && des < 0.4) << des;
}

// Compares the names in builtin.qrc with the files that are actually in builtin/. Set equality
// fails on a file missing from the list and on an entry with no file.
TEST(Assets, ResourceListNamesEveryBuiltinPicture) {
    QFile qrc(assetPath("builtin/builtin.qrc"));
    ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(qrc.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("prefix=\"/builtin\"")));
    QSet<QString> listed;
    const QRegularExpression file(QStringLiteral("<file>([^<]+)</file>"));
    for (auto it = file.globalMatch(text); it.hasNext();) listed.insert(it.next().captured(1));
    QSet<QString> present;
    // Only plain files directly inside builtin/ are listed. The .qrc itself is dropped, so it need
    // not name itself.
    for (const QString& f : QDir(assetPath("builtin")).entryList(QDir::Files))
        if (!f.endsWith(QStringLiteral(".qrc"))) present.insert(f);
    EXPECT_EQ(listed, present);
    for (const PictureFile& p : kPictures) {
        const QString rel = QString::fromUtf8(p.path);
        if (rel.startsWith(QStringLiteral("builtin/"))) {
            // mid(8) strips the 8 characters of "builtin/", leaving the relative name the qrc
            // uses.
            EXPECT_TRUE(listed.contains(rel.mid(8))) << p.path;
        }
    }
}

// ---------------------------------------------------------------- sounds

const char* const kThemeSounds[] = {
    "victory.wav", "fire.wav",      "fireball.wav",        "watchthis.wav", "ouch.wav",
    "ow1.wav",     "illgetyou.wav", "YOULLREGRETTHAT.wav", "ow2.wav",       "stupid.wav",
    "laugh.wav",   "boring.wav",    "missed.wav",          "ohdear.wav",    "excellent.wav"};

// a strike waits for its attack sound before it goes on
bool waitedFor(const QString& name) {
    // Exact, case-sensitive matches. These three sounds get the shorter 1.2 s limit in
    // ThemesHaveEverySoundOfAFight.
    return name == QStringLiteral("fire.wav") || name == QStringLiteral("fireball.wav") ||
           name == QStringLiteral("watchthis.wav");
}

// A decoded WAV file. When loading fails, ok stays false and error holds SDL's reason; otherwise
// samples holds the raw data read as 16-bit values.
struct Wav {
    bool ok = false;
    std::string error;
    SDL_AudioSpec spec{};
    std::vector<int16_t> samples;
    // This counts frames only for mono data, which checkSound requires: 22050 samples at 22050 Hz
    // give 1.0 s. After a failed load freq is 0, and the result is 0 instead of a division by
    // zero.
    double seconds() const {
        return spec.freq ? static_cast<double>(samples.size()) / spec.freq : 0;
    }
};

// SDL allocates len bytes in buf. These are copied out as len/2 int16 values, dropping an odd
// trailing byte, before buf is handed back to SDL_FreeWAV. The data is always read as 16-bit, so
// only checkSound's format check makes the values meaningful.
Wav loadWav(const QString& path) {
    Wav w;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // SDL_LoadWAV returns null on failure, leaving the reason in SDL_GetError.
    if (!SDL_LoadWAV(path.toLocal8Bit().constData(), &w.spec, &buf, &len)) {
        w.error = SDL_GetError();
        return w;
    }
    w.samples.resize(len / 2);
    std::copy_n(reinterpret_cast<const int16_t*>(buf), w.samples.size(), w.samples.begin());
    SDL_FreeWAV(buf);
    w.ok = true;
    return w;
}

// Every sound: 16-bit mono 22050 Hz, heard at once (no leading silence), loud but never
// clipped, and within its length.
void checkSound(const QString& path, double minSeconds, double maxSeconds) {
    SCOPED_TRACE(path.toStdString());
    const Wav w = loadWav(path);
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.spec.format, AUDIO_S16LSB);
    EXPECT_EQ(w.spec.channels, 1);
    EXPECT_EQ(w.spec.freq, 22050);
    EXPECT_GE(w.seconds(), minSeconds);
    EXPECT_LE(w.seconds(), maxSeconds);
    // At 22050 Hz, 220 samples cover the first 10 ms, the span the onset is measured over. This
    // assertion makes sure that span is full.
    ASSERT_GT(w.samples.size(), 220u);
    int peak = 0, onset = 0;
    for (size_t i = 0; i < w.samples.size(); ++i) {
        const int a = std::abs(static_cast<int>(w.samples[i]));
        peak = std::max(peak, a);
        if (i < 220) onset = std::max(onset, a);  // the first 10 ms
    }
    // The peak must exceed half scale and stay below full scale. A sample of 32767, or of -32768
    // whose abs is 32768, counts as clipped.
    EXPECT_GT(peak, 16384) << "not normalised";
    EXPECT_LT(peak, 32767) << "clipped";
    // An onset of 80 or less, about 0.24% of full scale, over the first 10 ms counts as leading
    // silence.
    EXPECT_GT(onset, 80) << "leading silence";
}

// the zvuk folder itself (for a player who never picks a theme) and every theme folder in it
QStringList soundFolders() {
    // The zvuk root comes first, then its subfolders in name order.
    QStringList folders = {assetPath("zvuk")};
    for (const QString& t :
         QDir(assetPath("zvuk")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << assetPath("zvuk/" + t);
    return folders;
}

// There must be at least three theme folders, one of them named american. The root and each theme
// folder must hold all 15 sounds, each lasting 0.2 s to 3 s, or at most 1.2 s for the three that a
// strike waits on.
TEST(Assets, ThemesHaveEverySoundOfAFight) {
    const QStringList themes = QDir(assetPath("zvuk")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_GE(themes.size(), 3);
    EXPECT_TRUE(themes.contains(QStringLiteral("american")));
    for (const QString& folder : soundFolders()) {
        const QStringList present = QDir(folder).entryList(QDir::Files);
        for (const char* name : kThemeSounds) {
            const QString file = QString::fromUtf8(name);
            // the game asks for these exact names, in this letter case
            ASSERT_TRUE(present.contains(file)) << folder.toStdString() << " lacks " << name;
            // A missing name stops the whole test at once, while a sound that fails checkSound
            // only returns from checkSound, and the loop goes on.
            checkSound(folder + QLatin1Char('/') + file, 0.2, waitedFor(file) ? 1.2 : 3.0);
        }
    }
}

// Compares each folder's victory.wav byte for byte. Identical files collapse into one set entry,
// so the sizes match only when every folder's file differs from all the others.
TEST(Assets, ThemesSpeakWithTheirOwnVoice) {
    const QStringList folders = soundFolders();
    QSet<QByteArray> victories;
    for (const QString& folder : folders) {
        QFile f(folder + QStringLiteral("/victory.wav"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << folder.toStdString();
        victories.insert(f.readAll());
    }
    EXPECT_EQ(victories.size(), folders.size());
}

// Sounds outside the theme set, each with its own length range; coward.wav is read from the
// american folder.
TEST(Assets, FixedSounds) {
    checkSound(assetPath("zvuk/masa.wav"), 1.0, 3.0);  // the winner window waits for the crowd
    checkSound(assetPath("zvuk/royal.wav"), 3.0, 6.0);
    checkSound(assetPath("zvuk/american/coward.wav"), 0.2, 2.0);
}

}  // namespace
