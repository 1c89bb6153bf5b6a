// What a folder holds, for tests that check what was written or removed.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

namespace lumora::test {

// Every name under root (hidden and special files included), relative to it, sorted.
inline QStringList Tree(const QString& root) {
    QStringList names;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) names.append(QDir(root).relativeFilePath(it.next()));
    names.sort();
    return names;
}

}  // namespace lumora::test
