// The configuration dialog: a vertical toolbar of eight buttons, each showing one page, and OK
// and Cancel. The simple controls are filled from the settings and stored back by the binding
// table; the bookmarks page edits the stored movies at once. Created once and reused: the page
// last shown opens next time.
#pragma once

#include <QDialog>
#include <QStringList>

#include "platform/media/PictureAdjustment.h"
#include "player/config/SkinsPage.h"
#include "player/engine/ConfigDialogView.h"

class QButtonGroup;
class QStackedWidget;

namespace lumora {

class BookmarksPage;
class KeymapTab;
class PictureTab;
class SkinsPage;
class SubtitlesPage;
class TfrmChooseDir;

class TfrmConfig : public QDialog, public ConfigDialogView {
    Q_OBJECT
  public:
    explicit TfrmConfig(QWidget* parent = nullptr);
    ~TfrmConfig() override;

    bool EditConfiguration(LumoraSettings& settings) override;
    bool ConfigurationOpen() const override { return isVisible(); }
    QString ConfigurationPage() const override;

    // The page names, in the toolbar's order.
    static QStringList PageNames();
    void ShowPage(const QString& name);

    void cmdOKClick();
    void cmdCancelClick() { reject(); }

    // Where the skins page finds the skins and how it puts one on the control bar.
    void SetSkinHooks(SkinHooks hooks);
    // How the picture tab's "Apply Changes" puts the levels, stored already, on what plays.
    void SetPictureHook(std::function<void(const PictureAdjustment&)> apply);

    BookmarksPage& Bookmarks() { return *bookmarks_; }
    SkinsPage& Skins() { return *skins_; }
    KeymapTab& Keymap() { return *keymap_; }
    PictureTab& Picture() { return *picture_; }
    TfrmChooseDir& ChooseDir() { return *chooseDir_; }

  private:
    void Fill(LumoraSettings& settings);
    bool AskFirstStart(LumoraSettings& settings);

    QButtonGroup* toolbar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* sourcePage_ = nullptr;
    SubtitlesPage* subtitles_ = nullptr;
    BookmarksPage* bookmarks_ = nullptr;
    SkinsPage* skins_ = nullptr;
    KeymapTab* keymap_ = nullptr;
    PictureTab* picture_ = nullptr;
    TfrmChooseDir* chooseDir_ = nullptr;
    LumoraSettings* settings_ = nullptr;
};

}  // namespace lumora
