// The source page: the drive boxes, the description-file browser with its recent list, and the
// Quick-INI files.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/drives/Drives.h"
#include "player/config/ConfigControls.h"
#include "player/config/ConfigPages.h"

namespace lumora {
namespace {

// An editable drive box: it is prefilled with the first optical mount point when there is one, and
// otherwise starts empty for the user to type a path.
QComboBox* DriveBox(const QString& name) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);
    if (const QString optical = FirstOpticalMountPoint(); !optical.isEmpty()) box->addItem(optical);
    box->setMinimumWidth(220);
    return box;
}

QWidget* CdTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    layout->addRow(QStringLiteral("Primary CD drive:"), DriveBox(QStringLiteral("drvCDDrive")));
    QCheckBox* useSecond =
        NamedCheck(QStringLiteral("chkUseSecCD"), QStringLiteral("Use a secondary CD drive:"));
    QComboBox* second = DriveBox(QStringLiteral("drvCDDrive2"));
    // The secondary drive box starts disabled; the check box's toggled state is passed straight to
    // setEnabled.
    second->setEnabled(false);
    QObject::connect(useSecond, &QCheckBox::toggled, second, &QWidget::setEnabled);
    layout->addRow(useSecond, second);
    QCheckBox* autoPlay =
        NamedCheck(QStringLiteral("chkAutoPlay"), QStringLiteral("Play a movie CD when inserted"));
    QCheckBox* atStartup =
        NamedCheck(QStringLiteral("chkAutoPlayStartup"),
                   QStringLiteral("... also when it is in the drive at start-up"));
    // The start-up box follows the auto-play box only when auto-play toggles, and is enabled until
    // then.
    QObject::connect(autoPlay, &QCheckBox::toggled, atStartup, &QWidget::setEnabled);
    layout->addRow(autoPlay);
    layout->addRow(atStartup);
    return tab;
}

QWidget* DirectoryTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    auto* model = new QFileSystemModel(tab);
    // Rooting at "/" lets the tree show the whole file system.
    model->setRootPath(QStringLiteral("/"));
    // With this off, files that do not match the filters are hidden rather than shown greyed out.
    model->setNameFilterDisables(false);
    // Both letter cases are listed so that the filter matches either spelling of the extension.
    const QStringList lumoraFiles = {"*.INI", "*.ini", "*.LUM", "*.lum"};
    model->setNameFilters(lumoraFiles);
    auto* browser = new QTreeView;
    browser->setObjectName(QStringLiteral("filHDD"));
    browser->setModel(model);
    for (int column = 1; column < model->columnCount(); ++column) browser->hideColumn(column);
    browser->header()->hide();
    auto* filter = new QComboBox;
    filter->setObjectName(QStringLiteral("fltHDD"));
    filter->addItems(
        {QStringLiteral("Lumora INI files (*.INI, *.LUM)"), QStringLiteral("All files (*.*)")});
    QObject::connect(filter, &QComboBox::currentIndexChanged, model,
                     [model, lumoraFiles](int index) {
                         // Index 0 puts the INI/LUM filter back; any other index sets an empty
                         // list, which shows every file.
                         model->setNameFilters(index == 0 ? lumoraFiles : QStringList());
                     });
    QLineEdit* chosen = NamedEdit(QStringLiteral("edtMovieDir"));
    chosen->setReadOnly(true);
    // Only files reach the field; selecting a folder keeps the path that was there before.
    QObject::connect(browser->selectionModel(), &QItemSelectionModel::currentChanged, chosen,
                     [model, chosen](const QModelIndex& current) {
                         if (!model->isDir(current)) chosen->setText(model->filePath(current));
                     });

    auto* recent = new QListWidget;
    recent->setObjectName(QStringLiteral("lstRecent"));
    recent->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::connect(recent, &QListWidget::itemClicked, chosen, [chosen](QListWidgetItem* item) {
        // A recent entry that is no longer an existing file is ignored when clicked.
        if (QFileInfo(item->text()).isFile()) chosen->setText(item->text());
    });
    auto* remove = new QPushButton(QStringLiteral("Delete"));
    remove->setObjectName(QStringLiteral("cmdRecentDelete"));
    QObject::connect(remove, &QPushButton::clicked, recent,
                     [recent] { qDeleteAll(recent->selectedItems()); });
    auto* clear = new QPushButton(QStringLiteral("Clear"));
    clear->setObjectName(QStringLiteral("cmdRecentClear"));
    QObject::connect(clear, &QPushButton::clicked, recent, &QListWidget::clear);

    auto* recentColumn = new QGridLayout;
    recentColumn->addWidget(new QLabel(QStringLiteral("Recent files:")), 0, 0, 1, 2);
    recentColumn->addWidget(recent, 1, 0, 1, 2);
    recentColumn->addWidget(remove, 2, 0);
    recentColumn->addWidget(clear, 2, 1);
    layout->addWidget(browser, 0, 0, 1, 2);
    layout->addWidget(filter, 1, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Description file:")), 2, 0);
    layout->addWidget(chosen, 2, 1);
    // The recent column sits beside the browser and spans all three of its rows.
    layout->addLayout(recentColumn, 0, 2, 3, 1);
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(2, 2);
    return tab;
}

QWidget* QuickIniTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    // Each row gives the button's text, which is also the file dialog's title, and the field's
    // object name.
    const char* rows[][2] = {
        {"Video", "edtQIVideo"}, {"Audio", "edtQIAudio"}, {"Subtitle", "edtQISubtitle"}};
    int row = 0;
    for (const auto& [label, name] : rows) {
        QLineEdit* field = NamedEdit(QString::fromLatin1(name));
        auto* choose = new QPushButton(QString::fromLatin1(label));
        // label points into a string literal, so capturing the pointer stays valid after the
        // constructor returns.
        QObject::connect(choose, &QPushButton::clicked, field, [field, label] {
            const QString chosen = QFileDialog::getOpenFileName(
                field->window(), QString::fromLatin1(label), field->text());
            // A cancelled dialog returns an empty string and the field keeps its text.
            if (!chosen.isEmpty()) field->setText(chosen);
        });
        auto* clear = new QPushButton(QStringLiteral("X"));
        clear->setToolTip(QStringLiteral("Empty the field"));
        clear->setMaximumWidth(30);
        QObject::connect(clear, &QPushButton::clicked, field, &QLineEdit::clear);
        layout->addWidget(choose, row, 0);
        layout->addWidget(field, row, 1);
        layout->addWidget(clear, row, 2);
        ++row;
    }
    // The stretching row after the last one keeps the rows at the top.
    layout->setRowStretch(row, 1);
    return tab;
}

}  // namespace

// Builds the source page as a heading over three tabs; the controls are found later by their
// object names.
QWidget* BuildSourcePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(QStringLiteral("CHOOSE / SETUP MOVIE SOURCE")));
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("pgcSource"));
    tabs->addTab(CdTab(), QStringLiteral("Load from CD"));
    tabs->addTab(DirectoryTab(), QStringLiteral("Load from Directory"));
    tabs->addTab(QuickIniTab(), QStringLiteral("Quick-INI Mode"));
    layout->addWidget(tabs);
    return page;
}

// Selects path in the description-file browser, found by the name "filHDD". Nothing happens when
// the browser or its file-system model is missing, or when path is not an existing file.
void ShowMovieFile(QWidget* sourcePage, const QString& path) {
    auto* browser = sourcePage->findChild<QTreeView*>(QStringLiteral("filHDD"));
    auto* model = browser ? qobject_cast<QFileSystemModel*>(browser->model()) : nullptr;
    if (!model || !QFileInfo(path).isFile()) return;
    const QModelIndex index = model->index(path);
    // Setting the current index fires currentChanged, so the connection in DirectoryTab also puts
    // the path into edtMovieDir.
    browser->setCurrentIndex(index);
    browser->scrollTo(index);
}

}  // namespace lumora
