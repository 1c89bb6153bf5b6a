// The list popup's arithmetic and texts, apart from any widget: what a list of a kind holds, the
// type size and line pitch for its length, the popup's height and place, the item under a point,
// the number entry's keys and the item the cursor commands move to.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "player/disc/DiscDescription.h"
#include "player/settings/LumoraSettings.h"

namespace lumora {

enum class ListKind { None = 0, Chapters, Bookmarks, Playlist, Languages, Specials, Subtitles };

inline constexpr int kMaxListItems = 100;
inline constexpr int kListWidth = 450;
inline constexpr int kListTopHeight = 31;
inline constexpr int kListBottomHeight = 40;
inline constexpr int kListItemLeft = 25;
inline constexpr int kListItemWidth = 400;
inline constexpr int kListItemTop = 26;

struct ListContents {
    QString Title;
    QStringList Items;  // "k - text", at most kMaxListItems
};

// The list of kind for the disc, the movie record and the playlist (nullptr: none); counts that
// are out of their tables' range are cut to what the tables hold.
ListContents ListOf(ListKind kind, const DiscDescription& disc, const MovieRecord* record,
                    const QStringList* playlist);
const char* ListKindName(ListKind kind);

// Up to this many items stand in one column; a longer list goes on in a second column beside
// the first, so that a list of a hundred fits a screen.
inline constexpr int kListColumnItems = 50;

struct ListMetrics {
    int FontSize = 12;
    int Pitch = 18;
    int Columns = 1;
    int Rows = 0;  // items in a column
    int MiddleHeight = 8;
    int Height = kListTopHeight + 8 + kListBottomHeight;
};
ListMetrics MetricsFor(int count);

// Where item k (1..count) stands in the popup: down the first column, then the second.
QRect ItemRect(int k, const ListMetrics& metrics);
// The item (1..count) at point p of the popup, 0 for none.
int ItemAt(QPoint p, int count, const ListMetrics& metrics);
// The popup's top-left: left edge at the pointer, bottom at the pointer, kept on the screen.
QPoint PlaceListPopup(QPoint pointer, QSize size, const QRect& screen);

// A key of the number entry.
enum class EntryKey { Digit, Backspace, Enter, Escape, Other };
struct EntryStep {
    QString Text;  // the entry after the key
    bool Close = false;
    int Choice = 0;  // 1..count when Enter chose an item, else 0
};
// The number entry's keys among Qt's key codes (the numeric pad's digits have the same codes).
EntryKey EntryKeyOf(int qtKey);
EntryStep NumberEntry(const QString& text, EntryKey key, QChar digit, int count);
// The entry's text as an item number: 1..count, else 0.
int EntryChoice(const QString& text, int count);

// The cursor commands' item: up (-1) or down (+1) from item, kept in 1..count.
int MoveListItem(int item, int step, int count);

}  // namespace lumora
