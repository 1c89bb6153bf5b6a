/*
 * Joins the absolute root, folders held relative to it and file names into full paths, and turns a
 * folder chosen in a dialog back into the relative form a Directory field holds. The root
 * comparisons run on paths cleaned by QDir::cleanPath.
 */
#include "authoring/wizard/WizardPaths.h"

#include <QDir>

namespace lumora {
namespace {

// The path without a trailing "/", the file system's root left as "/".
QString Trimmed(const QString& path) {
    QString trimmed = QDir::cleanPath(path);
    while (trimmed.size() > 1 && trimmed.endsWith(u'/')) trimmed.chop(1);
    return trimmed;
}

}  // namespace

QString DirPrefix(const QString& folder) {
    // No prefix for "." or empty text: WizardFilePath("/disc", ".", "A.AVI") gives "/disc/A.AVI".
    if (folder.isEmpty() || folder == QStringLiteral(".")) return QString();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString WizardFolderPath(const QString& root, const QString& folder) {
    return DirPrefix(root) + folder;
}

QString WizardFilePath(const QString& root, const QString& folder, const QString& file) {
    return DirPrefix(root) + DirPrefix(folder) + file;
}

bool LiesUnderRoot(const QString& folder, const QString& root) {
    if (folder.isEmpty() || root.isEmpty()) return false;
    const QString base = Trimmed(root);
    const QString path = Trimmed(folder);
    if (path == base) return true;
    // A root of "/" already ends in the separator, and adding another would match nothing.
    return path.startsWith(base == QStringLiteral("/") ? base : base + u'/');
}

std::optional<QString> FolderRelativeToRoot(const QString& chosen, const QString& root) {
    if (!LiesUnderRoot(chosen, root)) return std::nullopt;
    const QString base = DirPrefix(Trimmed(root));
    const QString path = Trimmed(chosen);
    // With root "/disc" and chosen "/disc/video", base is "/disc/" and rest is "video"; choosing
    // the root itself leaves rest empty and gives ".".
    const QString rest = path.size() > base.size() ? path.mid(base.size()) : QString();
    return rest.isEmpty() ? QStringLiteral(".") : rest;
}

}  // namespace lumora
