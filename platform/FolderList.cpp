/*
 * setPath normalises a path and rebuilds the list through fill. Each item keeps its full folder
 * path under a custom data role, and open reads that path to move there.
 */
#include "platform/FolderList.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The display text is indented and carries a marker, so the real path is kept apart in this role.
constexpr int kPathRole = Qt::UserRole + 1;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { open(row(item)); });
}

void FolderList::setPath(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    QString clean = QDir::cleanPath(QDir(p).absolutePath());
    // Walks up until a folder exists, so "/home/a/gone/deeper" becomes "/home/a" when neither of
    // the last two exists; the loop also ends at "/" or an empty path.
    while (!QFileInfo(clean).isDir() && clean != "/" && !clean.isEmpty())
        clean = QFileInfo(clean).absolutePath();
    path_ = clean.isEmpty() ? QStringLiteral("/") : clean;
    fill();
}

void FolderList::open(int row) {
    QListWidgetItem* it = item(row);
    if (it) setPath(it->data(kPathRole).toString());
}

void FolderList::fill() {
    clear();
    QStringList chain;
    for (QString p = path_;; p = QFileInfo(p).absolutePath()) {
        chain.prepend(p);
        // A root is its own parent, which ends the walk on roots other than "/" as well.
        if (p == "/" || QFileInfo(p).absolutePath() == p) break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = folder == "/" ? QStringLiteral("/") : QFileInfo(folder).fileName();
        // Two spaces of indent per level; the down marker shows a folder on the open chain.
        auto* item =
            new QListWidgetItem(QString(depth * 2, ' ') + QStringLiteral("\u25BE ") + name);
        item->setData(kPathRole, folder);
        addItem(item);
        ++depth;
    }
    // The last chain entry is the current folder.
    setCurrentRow(count() - 1);
    const QStringList subs =
        QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        // Sub-folders sit one level below the current folder, sorted by name with letter case
        // ignored.
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + QStringLiteral("\u25B8 ") + sub);
        item->setData(kPathRole, QDir(path_).filePath(sub));
        addItem(item);
    }
}
