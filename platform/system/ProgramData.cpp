/*
 * Looks for shipped data beside the program first, then in the installed share folder, keeping no
 * state between calls.
 */
#include "platform/system/ProgramData.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {
namespace {

QString WithSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

}  // namespace

QString InstalledDataDir(const QString& programDir) {
    if (programDir.isEmpty()) return {};
    // For "/usr/bin", cleanPath folds the ".." to give "/usr/share/lumora"; the slash is added
    // back only when that folder exists.
    const QString data = QDir::cleanPath(WithSlash(programDir) + QStringLiteral("../share/lumora"));
    return QFileInfo(data).isDir() ? data + u'/' : QString();
}

QString ProgramDataPath(const QString& programDir, const QString& relative) {
    const QString beside = WithSlash(programDir) + relative;
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = InstalledDataDir(programDir);
    if (!installed.isEmpty() && QFileInfo::exists(installed + relative))
        return installed + relative;
    return beside;
}

}  // namespace lumora
