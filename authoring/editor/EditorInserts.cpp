/*
 * Text functions behind the editor's insert commands; they work on a pane's text as one string
 * with '\n' between lines, with carets as offsets into it. InsertFileName puts a file name over
 * the selection and, when given a folder, passes the result to RewriteDirectoryLines, which keeps
 * the caret on the same text. RelativeFolder and DirectorySeparatorOf compute that folder, and the
 * remaining functions compute a disc ID, a chapter frame and where a page header stands.
 */
#include "authoring/editor/EditorInserts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "player/disc/DescriptionLine.h"
#include "player/disc/DescriptionText.h"

namespace lumora {

// Example: description folder "/d/show/", file "/d/show/movie/a.avi", separator '\\':
// "/d/show/movie/" loses the prefix to become "movie/", then "movie\\", and the chop below leaves
// "movie". A folder outside the description keeps its "/" separators.
QString RelativeFolder(const QString& descriptionFolder, const QString& filePath, QChar separator) {
    QString folder = QFileInfo(filePath).absolutePath();
    if (!folder.endsWith(u'/')) folder += u'/';
    if (!descriptionFolder.isEmpty() && folder.startsWith(descriptionFolder)) {
        folder = folder.mid(descriptionFolder.size());
        if (folder.isEmpty()) return QStringLiteral(".");
        folder.replace(u'/', separator);
    }
    // This drops the trailing separator added above; a file in the root folder "/" is left empty
    // by it and gets "/" back.
    folder.chop(1);
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

QChar DirectorySeparatorOf(const QString& pane) {
    // Any Directory line with a backslash anywhere in it, including its value, decides for "\".
    for (const QString& line : pane.split(u'\n'))
        if (line.startsWith(u"Directory") && line.contains(u'\\')) return u'\\';
    return u'/';
}

RewrittenPane RewriteDirectoryLines(const QString& pane, const QString& folder, int caret) {
    QStringList lines = pane.split(u'\n');
    RewrittenPane result{QString(), caret};
    qsizetype start = 0;
    for (QString& line : lines) {
        const qsizetype oldLength = line.size();
        if (line.startsWith(u"Directory")) {
            line = QStringLiteral("Directory=") + folder;
            // start is the line's offset in the original text. Example: caret 20, "Directory=old"
            // (13 characters) at offset 0 becomes "Directory=movie" (15); the line ends before the
            // caret, so the caret moves on by 2 to 22. A caret at the very start of the line does
            // not move.
            if (start + oldLength <= caret)
                result.caret += static_cast<int>(line.size() - oldLength);
            else if (start < caret)  // the caret stood inside the line: put it at its end
                result.caret = static_cast<int>(start + line.size());
        }
        // The +1 is the '\n' that split removed.
        start += oldLength + 1;
    }
    result.text = lines.join(u'\n');
    return result;
}

RewrittenPane InsertFileName(const QString& pane, int selectionStart, int selectionEnd,
                             const QString& name, const std::optional<QString>& folder) {
    // Sorting and clamping accept a selection made backwards: start 10 and end 4 replace
    // characters 4 to 10, and positions past the text stop at its end.
    const int start =
        std::clamp(std::min(selectionStart, selectionEnd), 0, static_cast<int>(pane.size()));
    const int end =
        std::clamp(std::max(selectionStart, selectionEnd), start, static_cast<int>(pane.size()));
    RewrittenPane inserted{QString(pane).replace(start, end - start, name),
                           start + static_cast<int>(name.size())};
    if (!folder) return inserted;
    return RewriteDirectoryLines(inserted.text, *folder, inserted.caret);
}

QString DiscIdText(quint32 random) {
    // The number is zero-padded to width 8 in base 16, so 0x3FA gives "000003FA".
    return QStringLiteral("%1").arg(random, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<long long> ChapterFrame(long long frame, bool addCd1, const QString& moviePane) {
    if (!addCd1) return frame;
    for (const QString& raw : moviePane.split(u'\n')) {
        const DescriptionLine line = ReadDescriptionLine(raw);
        const DescriptionKey* key = line.kind == DescriptionLine::Kind::Entry
                                        ? FindDescriptionKey(DescriptionSection::Movie, line.key)
                                        : nullptr;
        const QString text = line.value.trimmed();
        // Only entries whose key stands for the CD1 frame count and whose value is not blank are
        // counted. Each such entry is added, so two of them add both.
        if (!key || key->Fields[0] != DescriptionField(&DiscDescription::CdFrames) ||
            key->Cd != 1 || text.isEmpty())
            continue;
        const std::optional<int> value = ParseDescriptionInt(text);
        if (!value) return std::nullopt;
        // Example: frame 1200 with CD1Frames=45000 gives 46200.
        frame += *value;
    }
    return frame;
}

qsizetype PageHeaderPosition(const QString& pane, const QString& number) {
    // escape makes the number match literally. "[PAGE=2]" and "[page=2]" both match number "2",
    // but "[PAGE=2 ]" does not, because "]" must follow the number at once.
    const QRegularExpression header(QStringLiteral("\\[PAGE[^=\\]\\n]*=") +
                                        QRegularExpression::escape(number) + QStringLiteral("\\]"),
                                    QRegularExpression::CaseInsensitiveOption);
    return pane.left(99999).indexOf(header);
}

QString PageOfListEntry(const QString& entry) { return entry.section(u':', 0, 0); }

}  // namespace lumora
