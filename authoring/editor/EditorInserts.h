// What the editor's insert commands compute: folders relative to the description, Directory
// lines rewritten for a chosen file, a new disc ID, a chapter's frame, where a page header is.
#pragma once

#include <QString>
#include <optional>

namespace lumora {

// The folder of filePath as a Directory value: relative to descriptionFolder (which ends with
// "/"), "." for the description folder itself, with separator between folders. A file outside the
// description folder gets its absolute folder, which the player reads as it stands.
QString RelativeFolder(const QString& descriptionFolder, const QString& filePath, QChar separator);

// "\" when the pane's Directory lines already use it, "/" otherwise: the author's way stays.
QChar DirectorySeparatorOf(const QString& pane);

struct RewrittenPane {
    QString text;
    int caret = 0;  // the caret moved by the change of the lines before it
};

// Every line whose first 9 characters are "Directory" becomes "Directory=" + folder. An indented
// line is left alone.
RewrittenPane RewriteDirectoryLines(const QString& pane, const QString& folder, int caret);

// A chosen file's name put over the selection [selectionStart, selectionEnd) of the pane (an
// empty one at the caret), the caret after it; with a folder, the Directory lines then name it.
RewrittenPane InsertFileName(const QString& pane, int selectionStart, int selectionEnd,
                             const QString& name, const std::optional<QString>& folder);

// 8 upper-case hexadecimal digits.
QString DiscIdText(quint32 random);

// The chapter start to insert for the video's current frame: with addCd1, plus the value of every
// CD1Frames entry of the MOVIE pane (read as the player reads it); nullopt when such a value is
// no integer.
std::optional<long long> ChapterFrame(long long frame, bool addCd1, const QString& moviePane);

// Where the header of page number ("[PAGE=" + number + "]" in any letter case, as the player reads
// it) starts in the first 99999 characters of the pane, or -1.
qsizetype PageHeaderPosition(const QString& pane, const QString& number);

// The page number of a page list entry: its text before the first ":".
QString PageOfListEntry(const QString& entry);

}  // namespace lumora
