/*
 * These are the checks that NEXT runs before it leaves a page. CheckPage picks the check for the
 * page number, and each check returns the message of its first failing rule, or an empty string.
 * Folders are resolved under Root with WizardFolderPath and files with WizardFilePath, so an empty
 * Root fails every folder and file check. Pages without a case have nothing to check.
 */
#include "authoring/wizard/WizardChecks.h"

#include <QFileInfo>

#include "authoring/wizard/WizardPaths.h"

namespace lumora {
namespace {

bool FolderExists(const WizardData& data, const QString& folder) {
    return !data.Root.isEmpty() && QFileInfo(WizardFolderPath(data.Root, folder)).isDir();
}

bool FileExists(const WizardData& data, const QString& folder, const QString& file) {
    // An empty file name fails at once, and isFile rejects a name that resolves to a directory.
    return !data.Root.isEmpty() && !file.isEmpty() &&
           QFileInfo(WizardFilePath(data.Root, folder, file)).isFile();
}

// The order decides which message shows: with an empty ID and a Title holding ";", the message is
// about the ID. The ";" check comes before the root check.
QString CheckMain(const WizardData& data) {
    if (data.Title.isEmpty()) return QStringLiteral("\"Title\" may not be empty!");
    if (data.Id.isEmpty()) return QStringLiteral("\"ID\" may not be empty!");
    if (QString problem = TextProblem({{"Title", data.Title}, {"ID", data.Id}}); !problem.isEmpty())
        return problem;
    if (data.Root.isEmpty() || !QFileInfo(data.Root).isDir())
        return QStringLiteral("Root directory not found!");
    return QString();
}

QString CheckMovie(const WizardData& data) {
    if (!FolderExists(data, data.MovieFolder)) return QStringLiteral("Movie Directory not found!");
    if (!FileExists(data, data.MovieFolder, data.MovieFiles[0]))
        return QStringLiteral("AVI file 1 not found!");
    // The second movie file is checked only for a multi-CD movie.
    if (data.MultiCd && !FileExists(data, data.MovieFolder, data.MovieFiles[1]))
        return QStringLiteral("AVI file 2 not found!");
    return QString();
}

QString CheckMenu(const WizardData& data) {
    if (!FolderExists(data, data.MenuFolder)) return QStringLiteral("Menu Directory not found!");
    // A menu video or audio file is only required while its switch is on.
    if (data.MenuAviOn && !FileExists(data, data.MenuFolder, data.MenuAvi))
        return QStringLiteral("Menu AVI file not found!");
    if (data.MenuAudioOn && !FileExists(data, data.MenuFolder, data.MenuAudio))
        return QStringLiteral("Menu Audio file not found!");
    return QString();
}

}  // namespace

QString CheckPage(int page, const WizardData& data) {
    switch (page) {
        case kMainPage:
            return CheckMain(data);
        case kMoviePage:
            return CheckMovie(data);
        case kLanguagesPage:
            if (!FolderExists(data, data.LanguagesFolder))
                return QStringLiteral("Languages Directory not found!");
            // The primary names are checked only for ";", so empty names pass.
            return TextProblem({{"Short", data.PrimaryShort}, {"Long", data.PrimaryLong}});
        case kSubtitlesPage:
            if (!FolderExists(data, data.SubtitlesFolder))
                return QStringLiteral("Subtitles Directory not found!");
            return TextProblem({{"DialogString", data.DialogString}});
        case kMenuPage:
            return CheckMenu(data);
        default:
            return QString();
    }
}

// The texts are tried in the order given, and the first holding ";" names its label. For example,
// a Title of "A;B" gives "\"Title\" may not contain a \";\"…".
QString TextProblem(std::initializer_list<std::pair<const char*, QString>> texts) {
    for (const auto& [label, text] : texts)
        if (text.contains(u';'))
            return QStringLiteral(
                       "\"%1\" may not contain a \";\": it starts a comment in the "
                       "description!")
                .arg(QLatin1String(label));
    return QString();
}

}  // namespace lumora
