#pragma once

#include <QListWidget>
#include <QString>

// A folder list: the chain of folders from the root down to the current folder, then the
// current folder's sub-folders. A double-click opens a folder, which becomes the current one.
class FolderList : public QListWidget {
  public:
    explicit FolderList(QWidget* parent = nullptr);

    // Accepts "\" or "/" separators; a folder that does not exist falls back to the nearest
    // existing folder above it.
    void setPath(const QString& path);
    // Full path of the current folder, without a trailing separator.
    const QString& path() const { return path_; }
    // Opens the sub-folder (or chain entry) at the given row, as a double-click does.
    void open(int row);

  private:
    void fill();
    QString path_;
};
