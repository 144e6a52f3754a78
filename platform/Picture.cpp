#include "platform/Picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/Assets.h"

namespace {

bool anyVisiblePixel(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    if (image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return anyVisiblePixel(image.convertToFormat(QImage::Format_ARGB32));
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(line[x]) != 0) return true;
    }
    return false;
}

// True when both hold the same pixels; may say false for a few equal ones.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.format() != b.format() || a.size() != b.size()) return false;
    if (a.depth() != 32) return a == b;
    return a.sizeInBytes() == b.sizeInBytes() &&
           std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) == 0;
}

// One line for each picture that cannot be shown, the first time it fails in a run.
void reportOnce(const QString& gamePath, const QString& file) {
    static QSet<QString> reported;
    QString path = file.isEmpty() ? QString(gamePath).replace('\\', '/') : file;
    path = QDir::toNativeSeparators(QDir::cleanPath(path));
    if (reported.contains(path)) return;
    reported.insert(path);
    std::fprintf(stderr, "morvelin: cannot load picture %s\n", qPrintable(path));
}

}  // namespace

Picture::Picture(QWidget* parent, const QString& designName, const QRect& box, bool stretch)
    : QLabel(parent), stretch_(stretch) {
    setObjectName(designName);
    setAccessibleName(designName);
    setGeometry(box);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void Picture::forgetImage() {
    image_ = QImage();
    visible_ = false;
}

void Picture::showImage(QImage image) {
    // A picture read again unchanged keeps what was prepared for the screen; another is
    // prepared only when painted, since a redraw reloads many pictures that are never painted
    // in between.
    if (!image.isNull() && !painted_.isNull() && samePixels(image, paintedFrom_)) {
        image_ = paintedFrom_;
        visible_ = true;
    } else {
        image_ = std::move(image);
        visible_ = !image_.isNull() && anyVisiblePixel(image_);
    }
    if (!stretch_ && !image_.isNull()) resize(image_.size());
    // The screen needs painting only where it would change.
    const bool unchanged =
        visible_ ? onScreen_ == OnScreen::Painted && image_.cacheKey() == paintedFrom_.cacheKey()
                 : onScreen_ == OnScreen::Nothing;
    if (unchanged) return;
    onScreen_ = OnScreen::Pending;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    onScreen_ = visible_ ? OnScreen::Painted : OnScreen::Nothing;
    if (!visible_) return;
    const QSize size = stretch_ ? this->size() : image_.size();
    if (image_.cacheKey() != paintedFrom_.cacheKey() || painted_.size() != size) {
        // Premultiplied pixels are blended straight onto the window; any other format would
        // be converted at every painting.
        painted_ = image_.convertToFormat(
            image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (painted_.size() != size)
            painted_ = painted_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        paintedFrom_ = image_;
    }
    QPainter(this).drawImage(QPoint(0, 0), painted_);
}

bool Picture::load(const QString& gamePath) {
    // The old picture goes first, so that reading the new one can reuse its memory.
    forgetImage();
    source_ = gamePath;
    // Most paths name their file exactly; the search that ignores letter case is for the rest.
    QString file = QString(gamePath).replace('\\', '/');
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) {
        file = Assets::resolve(gamePath);
        device.setFileName(file);
        if (!file.isEmpty()) device.open(QIODevice::ReadOnly);
    }
    QImage image;
    if (device.isOpen()) image = QImageReader(&device).read();
    if (image.isNull()) reportOnce(gamePath, file);
    showImage(std::move(image));
    return !image_.isNull();
}

void Picture::setDesignPicture(const QString& resource) {
    forgetImage();
    source_ = resource;
    showImage(QImage(resource));
}

void Picture::clearPicture() {
    source_.clear();
    forgetImage();
    painted_ = paintedFrom_ = QImage();
    showImage(QImage());
}
