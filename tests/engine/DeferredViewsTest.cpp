// The dialogs made on first use: nothing is made until one is shown, one is made at most, and
// until then each answers as a closed dialog; the list popup's choices and passed keys reach
// whoever listens to it, made or not when they listened.
#include <gtest/gtest.h>

#include "player/engine/DeferredViews.h"

namespace lumora {
namespace {

// A made configuration dialog whose answers differ from a closed one's: it is open, on page Misc,
// and it changes the settings it edits.
struct ShownConfig : ConfigDialogView {
    bool EditConfiguration(LumoraSettings& settings) override {
        settings.Volume = 7;
        return true;
    }
    bool ConfigurationOpen() const override { return true; }
    QString ConfigurationPage() const override { return QStringLiteral("Misc"); }
};

// Appends a file, so any result shows that the made editor handled the call.
struct ShownEditor : PlaylistEditorView {
    std::optional<QStringList> EditPlaylist(const QStringList& entries) override {
        return entries + QStringList{QStringLiteral("/b.avi")};
    }
};

// Records what the deferred popup passes on; each ShowList makes it visible and clears the entry
// text.
struct ShownPopup : ListPopupView {
    void ShowList(const ListContents& list) override {
        visible = true;
        title = list.Title;
        entry.clear();
    }
    void HideList() override { visible = false; }
    bool ListVisible() const override { return visible; }
    void PointAtItem(int k) override { pointed = k; }
    QString EntryText() const override { return entry; }
    void SetEntryText(const QString& text) override { entry = text; }
    bool visible = false;
    QString title;
    QString entry;
    int pointed = 0;
};

// Counts how often the factory ran and keeps the last view it made.
template <typename Made, typename View>
struct Factory {
    int made = 0;
    Made* last = nullptr;
    // The returned function captures this, so the Factory must outlive the deferred view; last
    // points into the view that the deferred wrapper owns.
    std::function<std::unique_ptr<View>()> Make() {
        return [this] {
            ++made;
            auto view = std::make_unique<Made>();
            last = view.get();
            return view;
        };
    }
};

TEST(DeferredViews, TheConfigurationDialogAnswersClosedUntilItFirstOpens) {
    Factory<ShownConfig, ConfigDialogView> factory;
    DeferredConfigDialog dialog(factory.Make());
    // Asking whether it is open, or for its page, makes nothing; the closed answers are false and
    // an empty page.
    EXPECT_FALSE(dialog.ConfigurationOpen());
    EXPECT_EQ(dialog.ConfigurationPage(), QString());
    EXPECT_EQ(factory.made, 0);
    LumoraSettings settings;
    settings.Volume = 1;
    // The first edit makes the dialog, which changes Volume from 1 to 7.
    EXPECT_TRUE(dialog.EditConfiguration(settings));
    EXPECT_EQ(settings.Volume, 7);
    EXPECT_TRUE(dialog.ConfigurationOpen());
    EXPECT_EQ(dialog.ConfigurationPage(), QStringLiteral("Misc"));
    EXPECT_TRUE(dialog.EditConfiguration(settings));
    EXPECT_EQ(factory.made, 1);
}

TEST(DeferredViews, ThePlaylistEditorIsMadeOnceWhenFirstEdited) {
    Factory<ShownEditor, PlaylistEditorView> factory;
    DeferredPlaylistEditor editor(factory.Make());
    EXPECT_EQ(factory.made, 0);
    const QStringList first{QStringLiteral("/a.avi")};
    EXPECT_EQ(editor.EditPlaylist(first), (QStringList{"/a.avi", "/b.avi"}));
    // An empty list also goes to the one editor already made, which still appends its file.
    EXPECT_EQ(editor.EditPlaylist({}), QStringList{"/b.avi"});
    EXPECT_EQ(factory.made, 1);
}

TEST(DeferredViews, TheListPopupAnswersHiddenAndEmptyUntilItFirstShows) {
    Factory<ShownPopup, ListPopupView> factory;
    DeferredListPopup popup(factory.Make());
    // Hiding, pointing and setting the entry before the first show make no view and are not kept:
    // EntryText is still empty.
    popup.HideList();
    popup.PointAtItem(3);
    popup.SetEntryText(QStringLiteral("12"));
    EXPECT_FALSE(popup.ListVisible());
    EXPECT_EQ(popup.EntryText(), QString());
    EXPECT_EQ(factory.made, 0);

    // The first show makes the popup and passes it the list's title.
    popup.ShowList({QStringLiteral("Chapters"), {QStringLiteral("1 - One")}});
    ASSERT_EQ(factory.made, 1);
    EXPECT_TRUE(popup.ListVisible());
    EXPECT_EQ(factory.last->title, QStringLiteral("Chapters"));
    popup.SetEntryText(QStringLiteral("4"));
    popup.PointAtItem(2);
    EXPECT_EQ(popup.EntryText(), QStringLiteral("4"));
    EXPECT_EQ(factory.last->pointed, 2);
    popup.HideList();
    EXPECT_FALSE(popup.ListVisible());
    // Showing again after a hide reuses the same popup.
    popup.ShowList({QStringLiteral("Titles"), {}});
    EXPECT_EQ(factory.made, 1);
}

TEST(DeferredViews, TheListPopupsChoicesAndKeysReachItsListeners) {
    Factory<ShownPopup, ListPopupView> factory;
    DeferredListPopup popup(factory.Make());
    int chosen = 0;
    int key = 0;
    // Set before the popup exists.
    popup.Chosen = [&](int k) { chosen = k; };
    popup.ShowList({QStringLiteral("Chapters"), {}});
    // Listeners set after the popup was made are reached too.
    popup.KeyPassed = [&](int scanCode, bool, bool) { key = scanCode; };
    // Calls through the made popup's own callbacks arrive at the deferred popup's listeners,
    // whichever was set first.
    factory.last->Chosen(5);
    factory.last->KeyPassed(0x41, false, false);
    EXPECT_EQ(chosen, 5);
    EXPECT_EQ(key, 0x41);
    // With the listener cleared, a choice from the made popup reaches no one and chosen stays 5.
    popup.Chosen = nullptr;
    factory.last->Chosen(6);
    EXPECT_EQ(chosen, 5);
}

}  // namespace
}  // namespace lumora
