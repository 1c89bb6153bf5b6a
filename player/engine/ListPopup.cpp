/*
 * Drives the list popup. It builds a list of chapters, bookmarks, playlist files, languages,
 * specials or subtitles from the loaded disc and settings, shows it through the view, and hands a
 * chosen 1-based item number to the part that acts on it. The view reports clicks through its
 * Chosen callback, which SetView installs and clears. A generation counter, raised by every open
 * and close, drops a choice that waited on pending events if the popup was reopened or closed
 * meanwhile.
 */
#include "player/engine/ListPopup.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>

#include "player/engine/CommandDispatch.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/TransportSteps.h"

namespace lumora {

ListPopup::ListPopup(PlayerContext& context) : context_(context) {
    StateReport& state = context_.State;
    state.AddRow(QStringLiteral("ListPopupVisible"), [this] { return Visible(); });
    state.AddRow(QStringLiteral("ListKind"),
                 [this] { return QString::fromLatin1(ListKindName(kind_)); });
    state.AddRow(QStringLiteral("ListItems"), [this] {
        return Visible() ? QJsonArray::fromStringList(shown_.Items) : QJsonArray();
    });
    state.AddRow(QStringLiteral("ListItem"), [this] { return listItem_; });
}

// Clearing the view removes the callback that captures this, so the view cannot call into a
// destroyed popup.
ListPopup::~ListPopup() { SetView(nullptr); }

void ListPopup::SetView(ListPopupView* view) {
    // The old view loses its callback first, so only the current view can report a choice.
    if (view_) view_->Chosen = nullptr;
    view_ = view;
    if (!view_) return;
    view_->Chosen = [this](int k) { CloseAndChoose(k); };
}

const MovieRecord* ListPopup::CurrentRecord() const {
    const LumoraSettings& settings = context_.Settings;
    const int n = settings.CurrentMovie;
    // Movie 0 or a number past the table gives no record, and the bookmark list is then empty.
    if (n < 1 || n >= static_cast<int>(settings.Movies.size())) return nullptr;
    return &settings.Movies[static_cast<size_t>(n)];
}

ListContents ListPopup::ContentsOf(ListKind kind) const {
    const LumoraSettings& settings = context_.Settings;
    QStringList playlist;
    for (int k = 1; k <= std::clamp(settings.PlaylistCount, 0, kPlaylistCapacity); ++k)
        playlist.append(settings.Playlist[static_cast<size_t>(k)]);
    return ListOf(kind, context_.Disc, CurrentRecord(), &playlist);
}

void ListPopup::Open(ListKind kind) {
    kind_ = kind;
    // The counter is raised before the view check, so a waiting choice is dropped even when no
    // view is set.
    ++generation_;
    if (!view_) return;
    shown_ = ContentsOf(kind);
    if (shown_.Items.isEmpty()) {
        view_->HideList();
        return;
    }
    view_->ShowList(shown_);
    // The cursor starts at item 1 on every open.
    listItem_ = 1;
    PointAtListItem();
}

void ListPopup::OpenChapterList() {
    Open(context_.Settings.FileMode == kFileMode ? ListKind::Playlist : ListKind::Chapters);
}

void ListPopup::OpenBookmarkList() {
    const MovieRecord* record = CurrentRecord();
    if (record && record->BookmarkCount > 0) Open(ListKind::Bookmarks);
}

void ListPopup::OpenSpecialsList() { Open(ListKind::Specials); }

// With one secondary language the command switches between it and the primary one.
void ListPopup::OpenLanguageList() {
    const DiscDescription& disc = context_.Disc;
    // Item 1 is the primary language and item 2 the only secondary one, so 2 - CurrentLanguage
    // picks the other: current 0 gives item 2, current 1 gives item 1.
    if (disc.LanguageCount == 1)
        ChooseListItem(ListKind::Languages, 2 - disc.CurrentLanguage);
    else
        Open(ListKind::Languages);
}

// With one subtitle the command switches between it and none.
void ListPopup::OpenSubtitleList() {
    // With one subtitle, the list holds it as item 1 and None as item 2. Current 0 (none) picks
    // item 1, and otherwise item 2 is picked.
    const DiscDescription& disc = context_.Disc;
    if (disc.SubtitleCount == 1)
        ChooseListItem(ListKind::Subtitles, disc.CurrentSubtitle == 0 ? 1 : 2);
    else
        Open(ListKind::Subtitles);
}

void ListPopup::NextLanguageChoice() {
    const DiscDescription& disc = context_.Disc;
    // The +1 turns the 0-based language index into its item number; the primary language is index
    // 0, item 1.
    ChooseListItem(ListKind::Languages, NextLanguage(disc.CurrentLanguage, disc.LanguageCount) + 1);
}

void ListPopup::NextSubtitleChoice() {
    // From none (0) this picks item 1. From the last subtitle it picks the None item, which equals
    // count.
    ChooseListItem(ListKind::Subtitles, context_.Disc.CurrentSubtitle + 1);
}

void ListPopup::Close() {
    ++generation_;
    if (view_ && view_->ListVisible()) view_->HideList();
}

void ListPopup::CloseAndChoose(int n) {
    if (view_) view_->HideList();
    const int generation = generation_;
    QCoreApplication::processEvents();
    if (generation == generation_) ChooseListItem(n);
}

void ListPopup::ChooseFrame(int frame) {
    MoviePlayback& movie = *context_.Parts.Movie;
    if (context_.Session.State == PlayerState::MainMovie) {
        // In the main movie the choice seeks; in any other state it starts the main movie at that
        // frame.
        movie.SeekMovieFrame(frame);
        // A seek onto a CD that cannot be had stops the movie.
        if (context_.Session.State != PlayerState::MainMovie) return;
        movie.ResyncChapter();
        context_.Parts.Display->RefreshChapterDisplay();
    } else if (const int start = context_.Session.StartCount; !movie.StartMainMovie(frame)) {
        context_.Parts.Modes->StopFailedStart(start);
    }
}

void ListPopup::ChooseListItem(ListKind kind, int n) {
    // The list is taken again from what is loaded now: a stop or another disc since the popup
    // opened leaves nothing, or other items, to choose from.
    const int count = static_cast<int>(ContentsOf(kind).Items.size());
    // Out-of-range numbers do nothing, including every number once the list is empty.
    if (n < 1 || n > count) return;
    kind_ = kind;
    EngineParts& parts = context_.Parts;
    switch (kind) {
        case ListKind::Chapters:
            ChooseFrame(context_.Disc.Chapters[n].StartFrame);
            return;
        case ListKind::Bookmarks:
            // The record is non-null here, because without one the bookmark list has no items and
            // n failed the range check.
            ChooseFrame(CurrentRecord()->BookmarkPosition[static_cast<size_t>(n)]);
            return;
        case ListKind::Playlist:
            parts.Playlist->PlayEntry(n);
            return;
        case ListKind::Languages:
            // Item 1 is the primary language, index 0.
            parts.Audio->ChangeLanguage(n - 1);
            return;
        case ListKind::Specials: {
            const int start = context_.Session.StartCount;
            if (parts.Movie->StartSpecial(n, 0))
                context_.Movie.ClearMenuPicture();
            else
                parts.Modes->StopFailedStart(start);
            return;
        }
        case ListKind::Subtitles:
            // The last item is --None--, passed on as subtitle 0.
            parts.Subtitles->ChooseSubtitle(n == count ? 0 : n);
            return;
        case ListKind::None:
            return;
    }
}

void ListPopup::MoveCursor(int step) {
    listItem_ = MoveListItem(listItem_, step, ListCount());
    PointAtListItem();
}

void ListPopup::SelectCursor() { CloseAndChoose(listItem_); }

void ListPopup::EnterNumber() {
    if (!view_) return;
    CloseAndChoose(EntryChoice(view_->EntryText(), ListCount()));
}

void ListPopup::TypeDigit(int digit) {
    // A digit with no popup open first opens the chapter or playlist list through the command
    // dispatcher, so typing a number starts an entry.
    if (!Visible())
        context_.Parts.Commands->DispatchCommand(static_cast<int>(Command::ChapterList));
    if (!Visible() || digit < 0 || digit > 9) return;
    const QString text = view_->EntryText();
    // At most three characters are kept; further digits are ignored.
    if (text.size() < 3) view_->SetEntryText(text + QChar(u'0' + digit));
}

void ListPopup::PointAtListItem() {
    if (Visible()) view_->PointAtItem(listItem_);
}

}  // namespace lumora
