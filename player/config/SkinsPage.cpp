/*
 * Lists the skin folders found under hooks_.SkinsFolder and shows a selected skin's Controls.jpg
 * as a scaled preview. Set Skin or a double-click passes the selected skin's folder to LoadSkin,
 * and Default Skin calls LoadDefaultSkin. Each hook is checked before it is called. SetHooks has
 * to come before Refill, because Refill reads the folder from the hooks; with no folder set the
 * list stays empty.
 */
#include "player/config/SkinsPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "player/config/ConfigControls.h"
#include "player/controlbar/SkinFiles.h"

namespace lumora {

SkinsPage::SkinsPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(Heading(QStringLiteral("SKIN SELECTION")), 0, 0, 1, 2);
    skins_ = new QListWidget;
    skins_->setObjectName(QStringLiteral("lstSkins"));
    // Each change of the current row, from the keyboard or the mouse, loads that skin's preview.
    connect(skins_, &QListWidget::currentRowChanged, this, &SkinsPage::ShowPreview);
    connect(skins_, &QListWidget::itemDoubleClicked, this, &SkinsPage::cmdSetSkinClick);
    preview_ = new QLabel;
    preview_->setObjectName(QStringLiteral("imgSkinPreview"));
    preview_->setScaledContents(true);
    preview_->setFrameShape(QFrame::Box);
    preview_->setFixedSize(438, 64);  // the panel's proportions, 626 x 91
    auto* set = new QPushButton(QStringLiteral("Set Skin"));
    set->setObjectName(QStringLiteral("cmdSetSkin"));
    connect(set, &QPushButton::clicked, this, &SkinsPage::cmdSetSkinClick);
    auto* fallback = new QPushButton(QStringLiteral("Default Skin"));
    fallback->setObjectName(QStringLiteral("cmdDefaultSkin"));
    connect(fallback, &QPushButton::clicked, this, &SkinsPage::cmdDefaultSkinClick);
    layout->addWidget(new QLabel(QStringLiteral("Installed skins:")), 1, 0, 1, 2);
    layout->addWidget(skins_, 2, 0, 1, 2);
    layout->addWidget(preview_, 3, 0, 1, 2, Qt::AlignHCenter);
    layout->addWidget(set, 4, 0);
    layout->addWidget(fallback, 4, 1);
}

void SkinsPage::Refill() {
    // Blocks the list's signals until the end of this method, so clearing and refilling do not run
    // ShowPreview on passing rows.
    const QSignalBlocker quiet(skins_);
    skins_->clear();
    if (!hooks_.SkinsFolder.isEmpty()) skins_->addItems(InstalledSkins(hooks_.SkinsFolder));
    // Leaves no row current, so Set Skin does nothing until the user picks a skin.
    skins_->setCurrentRow(-1);
    preview_->clear();
}

void SkinsPage::ShowPreview() {
    const QListWidgetItem* item = skins_->currentItem();
    if (!item) return;
    // A panel picture that cannot be read leaves the preview as it was.
    const QPixmap panel(hooks_.SkinsFolder + item->text() + QStringLiteral("/Controls.jpg"));
    if (!panel.isNull()) preview_->setPixmap(panel);
}

void SkinsPage::cmdSetSkinClick() {
    const QListWidgetItem* item = skins_->currentItem();
    // Passes the folder with a trailing "/", e.g. "skins/" and "Blue" give "skins/Blue/"; with no
    // selection or no hook nothing happens.
    if (item && hooks_.LoadSkin) hooks_.LoadSkin(hooks_.SkinsFolder + item->text() + u'/');
}

void SkinsPage::cmdDefaultSkinClick() {
    if (hooks_.LoadDefaultSkin) hooks_.LoadDefaultSkin();
}

}  // namespace lumora
