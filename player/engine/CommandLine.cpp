/*
 * Splits a command-line text into words and applies them to the settings. ProcessCommandLine picks
 * its path from the first argument alone: the autoplay switch, the Quick-INI switch, a description
 * file, a playlist file, or plain files for the playlist. Resolve turns each named file into a
 * full path. The playlist paths go through ClearPlaylist and AppendToPlaylist, which keep
 * PlaylistCount in step with the filled slots.
 */
#include "player/engine/CommandLine.h"

#include <QFileInfo>

#include "common/PopupTexts.h"
#include "platform/system/DiscPaths.h"
#include "player/playlists/PlaylistFile.h"

namespace lumora {
namespace {

// The extension keeps its dot and is upper-cased, so "clip.m3u" gives ".M3U"; with no dot it is
// empty and matches no file type.
QString Extension(const QString& argument) {
    const qsizetype dot = argument.lastIndexOf(u'.');
    return dot < 0 ? QString() : argument.mid(dot).toUpper();
}

// Absolute as it stands (a drive path on the given volume), otherwise below folder.
QString Resolve(const QString& argument, const QString& folder, const QString& volume) {
    // Drive paths are tested first so they are mapped onto volume rather than taken as they stand;
    // folder is joined without a separator, so it must end in a slash.
    const QString path = ToSlashes(argument);
    if (IsDrivePath(path)) return MapDrivePath(path, volume);
    if (IsAbsolutePath(path)) return path;
    return folder + path;
}

// A description or list file named relative: in the folder the command was given in when it is
// there, otherwise below the program's folder.
QString ResolveListedFile(const QString& argument, const CommandLineContext& context) {
    const QString typed = Resolve(argument, context.CurrentDir, context.ProgramVolume);
    // An absolute argument is kept even when nothing exists there; only a relative one missing
    // from CurrentDir falls back to ProgramDir, and that fallback is not checked.
    if (IsAbsolutePath(ToSlashes(argument)) || QFileInfo(typed).isFile()) return typed;
    return Resolve(argument, context.ProgramDir, context.ProgramVolume);
}

// The playlist takes entries while it has room; the rest are dropped.
void AppendToPlaylist(LumoraSettings& settings, const QStringList& entries) {
    for (const QString& entry : entries) {
        if (settings.PlaylistCount >= kPlaylistCapacity) return;
        // Entries are one-based: the pre-increment puts the first entry in Playlist[1], so
        // PlaylistCount is also the index of the last entry.
        settings.Playlist[static_cast<size_t>(++settings.PlaylistCount)] = entry;
    }
}

void ClearPlaylist(LumoraSettings& settings) {
    for (QString& entry : settings.Playlist) entry.clear();
    settings.PlaylistCount = 0;
}

void SelectQuickIniFiles(const QStringList& arguments, LumoraSettings& settings,
                         const CommandLineContext& context) {
    struct QuickIniFile {
        const char* prefix;
        QString LumoraSettings::*field;
    };
    static const QuickIniFile kFiles[] = {{"/V:", &LumoraSettings::Video},
                                          {"/A:", &LumoraSettings::Audio},
                                          {"/S:", &LumoraSettings::Subtitle}};
    // Index 0 is the /QUICKINI switch itself. Prefixes match case-blind, so "/v:clip.ini" sets
    // Video, and when a prefix repeats, the later argument wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString prefix = arguments[i].left(3).toUpper();
        for (const QuickIniFile& file : kFiles) {
            if (prefix != QLatin1String(file.prefix)) continue;
            // "/A:" with no name clears the file rather than naming the current folder.
            const QString name = arguments[i].mid(3);
            settings.*file.field = name.isEmpty()
                                       ? QString()
                                       : Resolve(name, context.CurrentDir, context.ProgramVolume);
        }
    }
}

}  // namespace

QStringList SplitCommandLine(const QString& text) {
    QStringList words;
    QString rest = text.trimmed();
    while (!rest.isEmpty()) {
        QString word;
        if (rest.startsWith(u'"')) {
            const qsizetype close = rest.indexOf(u'"', 1);
            // For "a b" c the first word is a b and rest becomes " c", which is trimmed below; an
            // empty pair of quotes yields an empty word, which is skipped.
            word = close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
            rest = close < 0 ? QString() : rest.mid(close + 1);
        } else {
            const qsizetype blank = rest.indexOf(u' ');
            word = blank < 0 ? rest : rest.left(blank);
            rest = blank < 0 ? QString() : rest.mid(blank + 1);
        }
        if (!word.isEmpty()) words.append(word);
        rest = rest.trimmed();
    }
    if (!words.isEmpty()) words.removeFirst();
    return words;
}

CommandLineResult ProcessCommandLine(const QStringList& arguments, LumoraSettings& settings,
                                     int& currentItem, const CommandLineContext& context) {
    CommandLineResult result;
    if (arguments.isEmpty()) return result;
    const QString first = arguments.front();
    const QString upper = first.toUpper();
    const QString extension = Extension(first);
    // Every path plays and refreshes unless the unreadable playlist resets the result.
    result.Refresh = true;
    result.Play = true;
    if (upper == u"/AUTOPLAYCD") {
        settings.FileMode = kLumoMode;
        settings.MovieSource = kSourceDrive;
        settings.CDDrive = context.ProgramVolume;
    } else if (upper == u"/QUICKINI") {
        SelectQuickIniFiles(arguments, settings, context);
        settings.FileMode = kLumoMode;
        settings.MovieSource = kSourceQuickIni;
    } else if (extension == u".INI" || extension == u".LUM") {
        const QString path = ResolveListedFile(first, context);
        settings.FileMode = kLumoMode;
        if (context.IsFolderWritable(path)) {
            settings.MovieSource = kSourceFile;
            settings.MoviePath = path;
        } else {
            settings.MovieSource =
                kSourceDrive;  // a description on a read-only medium: play the CD drive
        }
    } else if (extension == u".LST" || extension == u".M3U") {
        // The list is read before anything changes: a list that cannot be read leaves the
        // playlist and the mode as they were.
        const QString path = ResolveListedFile(first, context);
        const std::optional<QStringList> entries = ReadPlaylistFile(path);
        if (!entries) {
            // A fresh result clears Refresh and Play as well, so the caller only shows Problem.
            result = CommandLineResult{};
            result.Problem = PopupMessage(Popup::PlaylistUnreadable, {QFileInfo(path).fileName()});
            return result;
        }
        ClearPlaylist(settings);
        AppendToPlaylist(settings, *entries);
        settings.FileMode = kFileMode;
    } else {
        // Every argument, not only the first, is taken as a file. With AddDroppedToPL the files
        // join the end: 3 entries plus 2 files give firstNew 4 and a count of 5. If the list is
        // already full, nothing is added and currentItem becomes 0.
        if (!settings.AddDroppedToPL) ClearPlaylist(settings);
        const int firstNew = settings.PlaylistCount + 1;
        QStringList files;
        for (const QString& argument : arguments)
            files.append(Resolve(argument, context.CurrentDir, context.ProgramVolume));
        AppendToPlaylist(settings, files);
        currentItem = firstNew <= settings.PlaylistCount ? firstNew : 0;
        settings.FileMode = kFileMode;
    }
    return result;
}

}  // namespace lumora
