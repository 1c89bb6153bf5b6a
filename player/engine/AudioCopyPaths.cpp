/*
 * Builds the paths of the hard-disk copies of a disc's audio and deletes those copies. CopyPath
 * builds on CopyFolder, which builds on DiscCopyFolder, so an empty AudioDir yields no path at any
 * level. CopiesToDelete lists each CD's files before that CD's folder, and the ID's folder last,
 * so DeleteCopies empties a folder before it tries to remove it.
 */
#include "player/engine/AudioCopyPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora {
namespace {

constexpr qsizetype kLongestName = 120;
constexpr qsizetype kKeptOfLongName = 80;

bool KeptAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

}  // namespace

QString SafeFolderName(const QString& id) {
    // No non-empty ID can give a lone "%", because any "%" in an ID is itself escaped as "%25".
    if (id.isEmpty()) return QStringLiteral("%");
    const QByteArray bytes = id.toUtf8();
    QString name;
    // The loop walks UTF-8 bytes, not characters, and casts each byte to unsigned char before
    // printing it in hex. For example, "é" is the bytes C3 A9 and becomes "%C3%A9", and "A b"
    // becomes "A%20b".
    for (const char c : bytes) {
        if (KeptAsIs(c))
            name += QLatin1Char(c);
        else
            name += QStringLiteral("%%1")
                        .arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'))
                        .toUpper();
    }
    // A name over 120 characters becomes its first 80 characters, then "~", then 64 hex digits of
    // the hash, 145 characters in all.
    if (name.size() <= kLongestName) return name;
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return name.left(kKeptOfLongName) + u'~' + QString::fromLatin1(hash);
}

QString AudioDirWithSeparator(const QString& audioDir) {
    if (audioDir.isEmpty() || audioDir.endsWith(u'/')) return audioDir;
    return audioDir + u'/';
}

std::optional<QString> DiscCopyFolder(const QString& audioDir, const QString& id) {
    const QString root = AudioDirWithSeparator(audioDir);
    if (root.isEmpty()) return std::nullopt;
    return root + SafeFolderName(id);
}

std::optional<QString> CopyFolder(const QString& audioDir, const QString& id, int cd) {
    const auto disc = DiscCopyFolder(audioDir, id);
    if (!disc) return std::nullopt;
    return *disc + u'/' + QString::number(cd);
}

std::optional<QString> CopyPath(const QString& audioDir, const QString& id, int cd,
                                const QString& sourcePath) {
    // Paths from the disc may be written with "\".
    QString normalised = sourcePath;
    normalised.replace(u'\\', u'/');
    // The name is the text after the last "/". For example, "AUDIO\\FR.OGG" gives "FR.OGG", while
    // a path ending in a separator gives an empty name and so no copy.
    const QString name = normalised.section(u'/', -1);
    if (name.isEmpty() || name == u"." || name == u"..") return std::nullopt;
    const auto folder = CopyFolder(audioDir, id, cd);
    if (!folder) return std::nullopt;
    return *folder + u'/' + name;
}

CopyDeletion CopiesToDelete(const QString& audioDir, const QString& id,
                            const QStringList& cd1Sources, const QStringList& cd2Sources) {
    CopyDeletion deletion;
    const QStringList* sources[] = {&cd1Sources, &cd2Sources};
    for (int cd = 1; cd <= 2; ++cd) {
        // sources[cd - 1] pairs CD 1 with cd1Sources and CD 2 with cd2Sources.
        for (const QString& source : *sources[cd - 1])
            if (const auto copy = CopyPath(audioDir, id, cd, source)) deletion.Files.append(*copy);
        if (const auto folder = CopyFolder(audioDir, id, cd)) deletion.Folders.append(*folder);
    }
    if (const auto folder = DiscCopyFolder(audioDir, id)) deletion.Folders.append(*folder);
    return deletion;
}

void DeleteCopies(const CopyDeletion& deletion) {
    for (const QString& file : deletion.Files) {
        // Only plain files are removed: a folder or a link of that name stays.
        const QFileInfo info(file);
        if (info.isFile() && !info.isSymLink()) QFile::remove(file);
    }
    // rmdir fails on a folder that still holds anything, so a folder with other files in it stays.
    for (const QString& folder : deletion.Folders) QDir().rmdir(folder);
}

}  // namespace lumora
