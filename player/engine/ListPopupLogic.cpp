/*
 * Holds the stateless rules of the list popup. They build its numbered item texts from a disc
 * description, a movie record and a playlist; lay the items out in rows and columns; find the item
 * under a point; place the popup on screen; and step the number entry and the cursor. Each
 * function works only on its arguments and the list constants. Item numbers start at 1 and stay
 * within kMaxListItems.
 */
#include "player/engine/ListPopupLogic.h"

#include <QFileInfo>
#include <algorithm>

namespace lumora {

namespace {

// A count is clamped to 0..min(capacity, kMaxListItems), so a bad count never reads past the array
// or the list.
int Capped(int count, int capacity) {
    return std::clamp(count, 0, std::min(capacity, kMaxListItems));
}

QStringList ItemTexts(ListKind kind, const DiscDescription& disc, const MovieRecord* record,
                      const QStringList* playlist) {
    QStringList texts;
    switch (kind) {
        case ListKind::Chapters:
            for (int k = 1; k <= Capped(disc.ChapterCount, kMaxChapters); ++k)
                texts.append(disc.Chapters[k].Title);
            break;
        case ListKind::Bookmarks:
            if (record)
                for (int k = 1; k <= Capped(record->BookmarkCount, kBookmarkCapacity); ++k)
                    texts.append(record->BookmarkTitle[static_cast<size_t>(k)]);
            break;
        case ListKind::Playlist:
            if (playlist)
                for (const QString& entry : *playlist) texts.append(QFileInfo(entry).fileName());
            break;
        case ListKind::Languages:
            // The primary language comes first, so this list has one item more than LanguageCount.
            texts.append(QStringLiteral("(%1) %2").arg(disc.PrimaryShort, disc.PrimaryLong));
            for (int k = 1; k <= Capped(disc.LanguageCount, kMaxLanguages); ++k)
                texts.append(QStringLiteral("(%1) %2").arg(disc.Languages[k].ShortName,
                                                           disc.Languages[k].LongName));
            break;
        case ListKind::Specials:
            for (int k = 1; k <= Capped(disc.SpecialCount, kMaxSpecials); ++k)
                texts.append(disc.Specials[k].Title);
            break;
        case ListKind::Subtitles:
            for (int k = 1; k <= Capped(disc.SubtitleCount, kMaxSubtitles); ++k)
                texts.append(disc.Subtitles[k].LongName);
            // --None-- ends the subtitle entries, so the last item number stands for no subtitle.
            texts.append(QStringLiteral("--None--"));
            break;
        case ListKind::None:
            break;
    }
    // The final cut keeps even the lists with an added item within kMaxListItems.
    return texts.mid(0, kMaxListItems);
}

}  // namespace

const char* ListKindName(ListKind kind) {
    static const char* const names[] = {"",          "Chapters",         "Bookmarks", "Playlist",
                                        "Languages", "Special Features", "Subtitles"};
    // Indexed in ListKind order, with None first and an empty name.
    return names[static_cast<int>(kind)];
}

ListContents ListOf(ListKind kind, const DiscDescription& disc, const MovieRecord* record,
                    const QStringList* playlist) {
    ListContents list;
    list.Title = QString::fromLatin1(ListKindName(kind));
    const QStringList texts = ItemTexts(kind, disc, record, playlist);
    for (int k = 0; k < texts.size(); ++k)
        list.Items.append(QStringLiteral("%1 - %2").arg(k + 1).arg(texts[k]));
    return list;
}

ListMetrics MetricsFor(int count) {
    ListMetrics m;
    // Fewer items get a larger font: 8 items give 12, 15 give 10, 40 give 8, and more give 7. The
    // pitch is 1.5 times the font in integer maths, so 12 gives 18 and 7 gives 10.
    m.FontSize = count <= 10 ? 12 : count <= 20 ? 10 : count <= 50 ? 8 : 7;
    m.Pitch = m.FontSize * 3 / 2;
    const int items = std::clamp(count, 0, kMaxListItems);
    // Two columns are used once there are more than kListColumnItems items, and the rows round up.
    m.Columns = items > kListColumnItems ? 2 : 1;
    m.Rows = (items + m.Columns - 1) / m.Columns;
    const int lines = m.Rows * m.Pitch;
    // The lines' height is rounded down to even and 8 is added: 3 rows at pitch 15 give 45, then
    // 44, then 52.
    m.MiddleHeight = lines / 2 * 2 + 8;
    m.Height = kListTopHeight + m.MiddleHeight + kListBottomHeight;
    return m;
}

QRect ItemRect(int k, const ListMetrics& metrics) {
    const int rows = std::max(metrics.Rows, 1);
    const int width = kListItemWidth / metrics.Columns;
    // Items fill the first column top to bottom, then the second; with 4 rows, item 5 is at the
    // top of the second column.
    return {kListItemLeft + (k - 1) / rows * width, kListItemTop + (k - 1) % rows * metrics.Pitch,
            width, metrics.Pitch};
}

int ItemAt(QPoint p, int count, const ListMetrics& metrics) {
    if (p.x() < kListItemLeft || p.x() >= kListItemLeft + kListItemWidth) return 0;
    if (p.y() < kListItemTop) return 0;
    const int row = (p.y() - kListItemTop) / metrics.Pitch;
    if (row >= std::max(metrics.Rows, 1)) return 0;
    const int column = (p.x() - kListItemLeft) / (kListItemWidth / metrics.Columns);
    // This is the inverse of ItemRect: with 4 rows, the second column and third row give item 7.
    const int k = column * std::max(metrics.Rows, 1) + row + 1;
    return k <= std::min(count, kMaxListItems) ? k : 0;
}

QPoint PlaceListPopup(QPoint pointer, QSize size, const QRect& screen) {
    // The popup's bottom-left corner goes at the pointer. If it would pass the screen's right edge
    // it is pulled back, ending 5 pixels inside; if it would rise above the top, it is put 5
    // pixels below it.
    int left = pointer.x();
    if (left + size.width() > screen.right() + 1) left = screen.right() + 1 - size.width() - 5;
    int top = pointer.y() - size.height();
    if (top < screen.top()) top = screen.top() + 5;
    return {left, top};
}

int EntryChoice(const QString& text, int count) {
    bool ok = false;
    // Spaces are removed, so "1 2" reads as 12. Empty or non-numeric text, or a number outside
    // 1..count, gives 0.
    const int n = text.simplified().remove(QLatin1Char(' ')).toInt(&ok);
    return ok && n >= 1 && n <= std::min(count, kMaxListItems) ? n : 0;
}

EntryKey EntryKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return EntryKey::Digit;
    switch (qtKey) {
        case Qt::Key_Backspace:
            return EntryKey::Backspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return EntryKey::Enter;
        case Qt::Key_Escape:
            return EntryKey::Escape;
        default:
            return EntryKey::Other;
    }
}

EntryStep NumberEntry(const QString& text, EntryKey key, QChar digit, int count) {
    // Only Enter sets a choice, and it reads the text as it was before the key; Escape closes
    // without setting one.
    EntryStep step{text};
    switch (key) {
        case EntryKey::Digit:
            if (digit.isDigit()) step.Text += digit;
            break;
        case EntryKey::Backspace:
            step.Text.chop(1);
            break;
        case EntryKey::Enter:
            step.Close = true;
            step.Choice = EntryChoice(text, count);
            break;
        case EntryKey::Escape:
            step.Close = true;
            break;
        case EntryKey::Other:
            break;
    }
    return step;
}

int MoveListItem(int item, int step, int count) {
    // With count 0 or 1 the cursor stays on 1. Otherwise it stops at the first and last items,
    // with no wrap-around.
    const int last = std::clamp(count, 1, kMaxListItems);
    return std::clamp(item + step, 1, last);
}

}  // namespace lumora
