#include "platform/Picture.h"

#include <QImageReader>
#include <QPainter>
#include <cstdio>
#include <utility>

#include "platform/Assets.h"

Picture::Picture(QWidget* parent, const QString& designName, const QRect& box, bool stretch)
    : QLabel(parent), stretch_(stretch) {
    setObjectName(designName);
    setAccessibleName(designName);
    setGeometry(box);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void Picture::showImage(QImage image) {
    // Kept as decoded and converted only when painted: a redraw reloads many pictures that
    // are never painted in between.
    image_ = std::move(image);
    if (!stretch_) resize(image_.size());
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image_);
    } else {
        painter.drawImage(QPoint(0, 0), image_);
    }
}

bool Picture::load(const QString& gamePath) {
    const QString file = Assets::resolve(gamePath);
    QImage image;
    if (!file.isEmpty()) {
        QImageReader reader(file);
        image = reader.read();
    }
    source_ = gamePath;
    if (image.isNull()) {
        std::fprintf(stderr, "morvelin: cannot load picture %s\n", qPrintable(gamePath));
        image_ = QImage();
        update();
        return false;
    }
    showImage(std::move(image));
    return true;
}

void Picture::setDesignPicture(const QString& resource) {
    QImage image(resource);
    source_ = resource;
    if (image.isNull()) {
        image_ = QImage();
        update();
        return;
    }
    showImage(image);
}

void Picture::clearPicture() {
    source_.clear();
    image_ = QImage();
    update();
}
