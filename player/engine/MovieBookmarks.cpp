/*
 * Adds bookmarks to the current movie's record through a title popup, and reports the popup's
 * state and the record's bookmark list to the state report. The record is looked up from
 * settings.CurrentMovie every time it is needed and is never held, and popupOpen_ keeps a second
 * popup from opening while one is up.
 */
#include "player/engine/MovieBookmarks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "common/PopupTexts.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/StateReport.h"
#include "player/settings/MovieMemory.h"
#include "player/settings/SettingsValues.h"

namespace lumora {
namespace {

// The movie's record, or nothing before a disc has chosen one.
const MovieRecord* CurrentRecord(const LumoraSettings& settings) {
    // Valid numbers run from 1 to the smaller of MovieCount and kMovieCapacity; index 0 is not
    // used.
    const int n = settings.CurrentMovie;
    if (n < 1 || n > std::min(settings.MovieCount, kMovieCapacity)) return nullptr;
    return &settings.Movies[static_cast<size_t>(n)];
}

QJsonArray BookmarkRows(const MovieRecord* record) {
    QJsonArray rows;
    if (!record) return rows;
    // The count is clamped to the arrays' capacity; rows run from index 1, so a count of 3 gives
    // the rows 1 to 3.
    const int count = std::clamp(record->BookmarkCount, 0, kBookmarkCapacity);
    for (size_t i = 1; i <= static_cast<size_t>(count); ++i)
        rows.append(QJsonObject{{QStringLiteral("Title"), record->BookmarkTitle[i]},
                                {QStringLiteral("Frame"), record->BookmarkPosition[i]}});
    return rows;
}

}  // namespace

MovieBookmarks::MovieBookmarks(PlayerContext& context) : context_(context) {
    StateReport& state = context_.State;
    state.AddRow(QStringLiteral("BookmarkPopupOpen"), [this] { return popupOpen_; });
    state.AddRow(QStringLiteral("CurrentRecord"), [this] {
        return CurrentRecord(context_.Settings) ? context_.Settings.CurrentMovie : 0;
    });
    state.AddRow(QStringLiteral("Bookmarks"),
                 [this] { return BookmarkRows(CurrentRecord(context_.Settings)); });
}

void MovieBookmarks::AddBookmark() {
    // Nothing happens without a popup, while one is already open, or without a record.
    if (!popup_ || popupOpen_ || !CurrentRecord(context_.Settings)) return;
    // The frame is taken before the popup opens, so the bookmark marks the frame at the moment of
    // asking.
    const int frame = context_.Parts.Movie->CurrentMovieFrame();
    popupOpen_ = true;
    const std::optional<QString> title =
        popup_->AskBookmarkTitle(FramePositionText(frame, context_.Session.FrameRate));
    popupOpen_ = false;
    // The record is looked up again: the popup runs events, and a stop may have come meanwhile.
    LumoraSettings& settings = context_.Settings;
    if (title && CurrentRecord(settings)) {
        MovieRecord& record = settings.Movies[static_cast<size_t>(settings.CurrentMovie)];
        // The full message comes only when the entry failed, the title is not blank and the record
        // is full; a blank title that fails shows nothing.
        const bool blank = TrimBlanks(*title).isEmpty();
        if (!AddBookmarkEntry(record, frame, *title) && !blank &&
            record.BookmarkCount >= kBookmarkCapacity)
            context_.Popup.ShowMessagePopup(PopupMessage(Popup::BookmarksFull), false);
    }
    // The buttons are refreshed on every path after the popup, a cancelled one included.
    context_.Parts.Display->RefreshButtons();
}

}  // namespace lumora
