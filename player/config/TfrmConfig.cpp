/*
 * Shows the configuration dialog: a column of checkable buttons, one per entry in kPageNames, each
 * switching a stacked widget to the page named "page" plus that entry. EditConfiguration points
 * settings_ at the caller's record, asks the first-start question when it is due, fills every page
 * and runs the dialog modally. settings_ is set only while the dialog runs, so the picture hook
 * and OK do nothing at any other time. OK collects the bound controls by name, stores them with
 * StoreConfig, copies the recent list back and accepts. Picture Apply stores into the settings
 * straight away through SetPictureHook.
 */
#include "player/config/TfrmConfig.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "player/config/BookmarksPage.h"
#include "player/config/ConfigBindings.h"
#include "player/config/ConfigControls.h"
#include "player/config/ConfigPages.h"
#include "player/config/KeymapTab.h"
#include "player/config/PictureLevels.h"
#include "player/config/PictureTab.h"
#include "player/config/SubtitlesPage.h"
#include "player/dialogs/TfrmChooseDir.h"

namespace lumora {
namespace {

// The order must match the built array in the constructor; each button's id is its index here.
constexpr const char* kPageNames[] = {"Source", "Interface", "Menu",      "Movie",
                                      "Misc",   "Skins",     "Bookmarks", "Subtitles"};
// Index 4, "Misc", is the page shown when the dialog is built.
constexpr int kFirstPage = 4;  // Misc

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

TfrmConfig::TfrmConfig(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Lumora Player Configuration"));
    chooseDir_ = new TfrmChooseDir(this);
    sourcePage_ = BuildSourcePage();
    // The lambda reads settings_ each time it is called, so it gives false whenever no edit is
    // running.
    subtitles_ = new SubtitlesPage([this] { return settings_ && settings_->TransparentInUse; });
    bookmarks_ = new BookmarksPage;
    skins_ = new SkinsPage;
    keymap_ = new KeymapTab;
    picture_ = new PictureTab;

    pages_ = new QStackedWidget;
    toolbar_ = new QButtonGroup(this);
    auto* toolbar = new QVBoxLayout;
    // One page per name, in the same order as kPageNames; each page gets its object name from the
    // same index.
    QWidget* const built[] = {
        sourcePage_,
        BuildInterfacePage(keymap_),
        BuildMenuPage(),
        BuildMoviePage([this](const QString& start) { return chooseDir_->ChooseDirectory(start); },
                       picture_),
        BuildMiscPage(),
        skins_,
        bookmarks_,
        subtitles_};
    for (int i = 0; i < static_cast<int>(std::size(kPageNames)); ++i) {
        auto* button = new QToolButton;
        button->setText(QString::fromLatin1(kPageNames[i]));
        button->setObjectName(QStringLiteral("cmdPage") + QString::fromLatin1(kPageNames[i]));
        button->setCheckable(true);
        button->setMinimumSize(90, 40);
        toolbar_->addButton(button, i);
        toolbar->addWidget(button);
        built[i]->setObjectName(QStringLiteral("page") + QString::fromLatin1(kPageNames[i]));
        pages_->addWidget(built[i]);
    }
    toolbar->addStretch(1);
    // The clicked id indexes kPageNames, which turns it back into the page's name.
    connect(toolbar_, &QButtonGroup::idClicked, this,
            [this](int id) { ShowPage(QString::fromLatin1(kPageNames[id])); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfig::cmdOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfig::cmdCancelClick);

    auto* body = new QHBoxLayout;
    body->addLayout(toolbar);
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    ShowPage(QString::fromLatin1(kPageNames[kFirstPage]));
}

TfrmConfig::~TfrmConfig() = default;

void TfrmConfig::SetSkinHooks(SkinHooks hooks) { skins_->SetHooks(std::move(hooks)); }

void TfrmConfig::SetPictureHook(std::function<void(const PictureAdjustment&)> apply) {
    // Stores the clamped levels, then passes the values read back from the settings, so the video
    // gets exactly what was stored. Without an edit running, nothing is stored or applied. The
    // dialog is then brought back to the front.
    picture_->applyPicture = [this, apply = std::move(apply)](const PictureAdjustment& levels) {
        if (!settings_) return;
        StorePicture(*settings_, levels);
        apply(PictureOf(*settings_));
        raise();
        activateWindow();
    };
}

QStringList TfrmConfig::PageNames() {
    QStringList names;
    for (const char* name : kPageNames) names.append(QString::fromLatin1(name));
    return names;
}

void TfrmConfig::ShowPage(const QString& name) {
    // Looks the page up by its object name, e.g. "pageSkins"; an unknown name leaves the current
    // page showing.
    QWidget* page = pages_->findChild<QWidget*>(QStringLiteral("page") + name);
    if (!page) return;
    pages_->setCurrentWidget(page);
    // The button id is the name's index in PageNames, matching the ids given in the constructor.
    if (QAbstractButton* button = toolbar_->button(static_cast<int>(PageNames().indexOf(name))))
        button->setChecked(true);
}

QString TfrmConfig::ConfigurationPage() const {
    QWidget* page = pages_->currentWidget();
    // mid(4) strips "page", so "pageMisc" gives "Misc"; with no current page the result is empty.
    return page ? page->objectName().mid(4) : QString();
}

bool TfrmConfig::AskFirstStart(LumoraSettings& settings) {
    const QString question = QStringLiteral(
        "IMPORTANT! This player has a function \"Transparent Subtitles/OSD\".\r\n"
        "Under certain circumstances (see Documentation.HTML for details)\r\n"
        "this function may work improperly. You can turn it on/off anytime\r\n"
        "in the SUBTITLES section. Turn it on now?");
    const bool yes = QMessageBox::warning(this, QStringLiteral("Lumora Player"), question,
                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (yes) {
        settings.Transparent = true;
        settings.TransparentInUse = true;
    }
    // FirstStart is cleared after either answer, so the question comes only once.
    settings.FirstStart = 0;
    return yes;
}

void TfrmConfig::Fill(LumoraSettings& settings) {
    // FillConfig gives control names and values, with FileExists as its file check; names with no
    // matching control are skipped.
    for (const auto& [control, value] : FillConfig(settings, FileExists))
        if (QWidget* widget = findChild<QWidget*>(control)) SetControlValue(widget, value);
    ShowMovieFile(sourcePage_, settings.MoviePath);
    auto* recent = findChild<QListWidget*>(QStringLiteral("lstRecent"));
    recent->clear();
    // Recent is 1-based; when RecentCount is above kRecentCapacity, only the first kRecentCapacity
    // entries are listed.
    for (int i = 1; i <= std::min(settings.RecentCount, kRecentCapacity); ++i)
        recent->addItem(settings.Recent[static_cast<size_t>(i)]);
    bookmarks_->Refill(settings);
    skins_->Refill();
    keymap_->Refill(settings.KeyMap);
    picture_->Fill(PictureOf(settings));
    // Runs after the controls are filled, so the example shows the loaded font and colour.
    subtitles_->RestyleExample();
}

bool TfrmConfig::EditConfiguration(LumoraSettings& settings) {
    settings_ = &settings;
    // Only a FirstStart of exactly 1 triggers the question, before Fill, so an answer of Yes
    // already shows on the pages.
    if (settings.FirstStart == 1) AskFirstStart(settings);
    Fill(settings);
    raise();
    activateWindow();
    // exec blocks until the dialog closes; cmdOKClick stores its values before accept ends the
    // loop.
    const bool accepted = exec() == QDialog::Accepted;
    // Cleared so that hooks and OK do nothing after the dialog closes.
    settings_ = nullptr;
    return accepted;
}

void TfrmConfig::cmdOKClick() {
    if (!settings_) return;
    ConfigValues values;
    for (const ConfigBinding& binding : ConfigBindings()) {
        // Each binding names a control and may name a switch; null names are skipped, and so are
        // names with no matching widget.
        for (const char* name : {binding.Control, binding.Switch}) {
            if (!name) continue;
            if (const QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name)))
                values[QString::fromLatin1(name)] = ControlValue(widget);
        }
    }
    const QStringList messages = StoreConfig(values, *settings_);
    auto* recent = findChild<QListWidget*>(QStringLiteral("lstRecent"));
    // The list is 0-based and Recent is 1-based, so slot i takes item i-1; slots past the count
    // are emptied.
    settings_->RecentCount = std::min(static_cast<int>(recent->count()), kRecentCapacity);
    for (int i = 1; i <= kRecentCapacity; ++i)
        settings_->Recent[static_cast<size_t>(i)] =
            i <= settings_->RecentCount ? recent->item(i - 1)->text() : QString();
    // Messages from StoreConfig are shown as a warning, and the dialog is still accepted
    // afterwards.
    if (!messages.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Lumora Player"), messages.join(u'\n'));
    accept();
}

}  // namespace lumora
