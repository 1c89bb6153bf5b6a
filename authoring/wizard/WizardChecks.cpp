#include "authoring/wizard/WizardChecks.h"

#include <QFileInfo>

#include "authoring/wizard/WizardPaths.h"

namespace lumora {
namespace {

bool FolderExists(const WizardData& data, const QString& folder) {
    return !data.Root.isEmpty() && QFileInfo(WizardFolderPath(data.Root, folder)).isDir();
}

bool FileExists(const WizardData& data, const QString& folder, const QString& file) {
    return !data.Root.isEmpty() && !file.isEmpty() &&
           QFileInfo(WizardFilePath(data.Root, folder, file)).isFile();
}

QString CheckMain(const WizardData& data) {
    if (data.Title.isEmpty()) return QStringLiteral("\"Title\" may not be empty!");
    if (data.Id.isEmpty()) return QStringLiteral("\"ID\" may not be empty!");
    if (data.Root.isEmpty() || !QFileInfo(data.Root).isDir())
        return QStringLiteral("Root directory not found!");
    return QString();
}

QString CheckMovie(const WizardData& data) {
    if (!FolderExists(data, data.MovieFolder)) return QStringLiteral("Movie Directory not found!");
    if (!FileExists(data, data.MovieFolder, data.MovieFiles[0]))
        return QStringLiteral("AVI file 1 not found!");
    if (data.MultiCd && !FileExists(data, data.MovieFolder, data.MovieFiles[1]))
        return QStringLiteral("AVI file 2 not found!");
    return QString();
}

QString CheckMenu(const WizardData& data) {
    if (!FolderExists(data, data.MenuFolder)) return QStringLiteral("Menu Directory not found!");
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
            return FolderExists(data, data.LanguagesFolder)
                       ? QString()
                       : QStringLiteral("Languages Directory not found!");
        case kSubtitlesPage:
            return FolderExists(data, data.SubtitlesFolder)
                       ? QString()
                       : QStringLiteral("Subtitles Directory not found!");
        case kMenuPage:
            return CheckMenu(data);
        default:
            return QString();
    }
}

}  // namespace lumora
