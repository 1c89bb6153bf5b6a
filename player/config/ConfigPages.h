// The configuration dialog's pages of simple controls, each control named as the binding table
// names it. The pages with lists of their own (bookmarks, subtitles) have their own classes.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace lumora {

// Source: the three tabs of pgcSource (CD, description file, Quick-INI), the recent list.
QWidget* BuildSourcePage();
// Points the source page's file browser at path, when that file exists.
void ShowMovieFile(QWidget* sourcePage, const QString& path);

// Interface: the OSD, windows, key map (the tab given) and menu tabs.
QWidget* BuildInterfacePage(QWidget* keymapTab);
QWidget* BuildMenuPage();

// Movie: chooseFolder asks for a folder starting at the one given; nothing when cancelled. The
// picture tab is given.
QWidget* BuildMoviePage(std::function<std::optional<QString>(const QString&)> chooseFolder,
                        QWidget* pictureTab);

QWidget* BuildMiscPage();

}  // namespace lumora
