#include "platform/Picture.h"

#include <QImageReader>
#include <QPixmap>
#include <cstdio>

#include "platform/Assets.h"

Picture::Picture(QWidget* parent, const QString& designName, const QRect& box, bool stretch)
    : QLabel(parent), stretch_(stretch) {
    setObjectName(designName);
    setAccessibleName(designName);
    setGeometry(box);
    setScaledContents(stretch);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void Picture::showImage(const QImage& image) {
    setPixmap(QPixmap::fromImage(image));
    if (!stretch_) resize(image.size());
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
        clear();
        return false;
    }
    showImage(image);
    return true;
}

void Picture::setDesignPicture(const QString& resource) {
    QImage image(resource);
    source_ = resource;
    if (image.isNull()) {
        clear();
        return;
    }
    showImage(image);
}

void Picture::clearPicture() {
    source_.clear();
    clear();
}
