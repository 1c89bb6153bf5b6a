// The wizard's paths: the root folder is absolute, every other folder is held relative to it and
// every file name relative to its folder.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// Empty for "." and for an empty text; otherwise the folder with a trailing "/".
QString DirPrefix(const QString& folder);

// The folder of a relative directory, and a file in it, under the root.
QString WizardFolderPath(const QString& root, const QString& folder);
QString WizardFilePath(const QString& root, const QString& folder, const QString& file);

// True when folder is the root or lies under it: it starts with the root and a "/". Letter case
// counts, so "/disc2" does not lie under "/disc".
bool LiesUnderRoot(const QString& folder, const QString& root);

// What a Directory field holds for the chosen folder: its path relative to the root, "." for the
// root itself; nullopt when it does not lie under the root.
std::optional<QString> FolderRelativeToRoot(const QString& chosen, const QString& root);

}  // namespace lumora
