/*
 * Builds a disc description from the video, sound and subtitle files named in the settings,
 * leaving out each optional part whose file is missing.
 */
#include "player/engine/QuickIni.h"

#include <QFileInfo>

#include "player/settings/MovieMemory.h"
#include "player/subtitles/SubtitleFiles.h"

namespace lumora {
namespace {

// The file a setting names, when it exists.
std::optional<QFileInfo> Existing(const QString& path) {
    // An empty setting is skipped without a file lookup. isFile also turns down folders and
    // missing paths.
    if (path.isEmpty()) return std::nullopt;
    const QFileInfo file(path);
    if (!file.isFile()) return std::nullopt;
    return file;
}

// The folder ends with a slash so that a file name can follow it directly.
QString FolderOf(const QFileInfo& file) { return file.absolutePath() + u'/'; }

}  // namespace

bool BuildQuickIniDescription(DiscDescription& disc, LumoraSettings& settings,
                              MessageSink& messages) {
    // Clearing first keeps nothing of the previous disc, also when the video turns out to be
    // missing.
    ClearDiscDescription(disc);
    const auto video = Existing(settings.Video);
    if (!video) return false;
    disc.DescriptionFolder = FolderOf(*video);
    disc.MovieDirectory = FolderOf(*video);
    disc.Title = video->fileName();
    // Title and ID both take the bare file name, without its folder.
    disc.ID = video->fileName();
    disc.MovieFile[1] = video->fileName();

    if (const auto audio = Existing(settings.Audio)) {
        disc.HasLanguages = true;
        disc.LanguageCount = 1;
        disc.LanguageDirectory = FolderOf(*audio);
        disc.PrimaryShort = QStringLiteral("PRI");
        disc.PrimaryLong = QStringLiteral("Primary");
        disc.Languages[1].ShortName = QStringLiteral("SEC");
        disc.Languages[1].LongName = QStringLiteral("Secondary");
        disc.Languages[1].Files[1] = audio->fileName();
    }
    if (const auto subtitle = Existing(settings.Subtitle)) {
        disc.HasSubtitles = true;
        disc.SubtitleCount = 1;
        disc.CurrentSubtitle = 1;
        disc.SubtitleDirectory = FolderOf(*subtitle);
        disc.SubtitleFormat = kFormatUnknown;
        disc.Lines = 0;
        disc.Subtitles[1].ShortName = QStringLiteral("SUB");
        disc.Subtitles[1].LongName = QStringLiteral("Subtitles");
        disc.Subtitles[1].FileName = subtitle->fileName();
    }
    // Subtitles are loaded and the record is recalled only after every field above has been set.
    LoadSubtitleFiles(disc, messages);
    RecallMovieRecord(disc, settings);
    return true;
}

}  // namespace lumora
