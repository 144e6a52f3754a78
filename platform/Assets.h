#pragma once

#include <QString>

// The program folder and the game's own way of naming files in it: the folder followed by
// a backslash path ("\zvuk\masa.wav", "\lice03.gif").
class Assets {
  public:
    // The folder of the running executable.
    Assets();
    explicit Assets(QString folder) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }
    // The folder followed by a name with its own leading backslash.
    QString path(const QString& backslashName) const { return folder_ + backslashName; }
    // The folder, a backslash and a file name: "polje.gif" -> folder + "\polje.gif".
    QString file(const QString& name) const { return folder_ + '\\' + name; }

    // Turns a game path into a real file path: "\" becomes "/", and every component is
    // matched regardless of letter case. Gives an empty string when nothing matches.
    static QString resolve(const QString& gamePath);

  private:
    QString folder_;
};
