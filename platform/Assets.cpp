/*
 * Keeps the program folder and turns the game's backslash paths into real paths, walking the
 * folders without regard to letter case.
 */
#include "platform/Assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Assets::Assets() : folder_(QCoreApplication::applicationDirPath()) {}

QString Assets::resolve(const QString& gamePath) {
    QString path = gamePath;
    path.replace('\\', '/');
    if (path.isEmpty()) return {};
    // An exact match skips the walk.
    if (QFileInfo::exists(path)) return path;

    // Walk the path one component at a time, matching names without regard to case.
    const bool absolute = path.startsWith('/');
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    // A relative path is walked from the working directory.
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& part : parts) {
        QDir dir(current);
        const QString direct = dir.filePath(part);
        // The exact name is tried before the folder is listed.
        if (QFileInfo::exists(direct)) {
            current = direct;
            continue;
        }
        QString found;
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = dir.filePath(entry);
                break;
            }
        }
        // A part with no match ends the walk: "/g/ZVUK/masa.wav" resolves only if g has some case
        // of "zvuk" holding some case of "masa.wav".
        if (found.isEmpty()) return {};
        current = found;
    }
    return current;
}
