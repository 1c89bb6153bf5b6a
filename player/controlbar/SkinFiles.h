// The files of a skin folder, in the order they are loaded, and the pictures each one feeds.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "player/controlbar/BarLayout.h"

namespace lumora {

enum class SkinFileKind { Jpeg, Bitmap };

struct SkinFile {
    const char* Name;
    SkinFileKind Kind;
    Picture Feeds;
    Picture AlsoFeeds;  // Picture::None for most
    bool Optional;      // only the transparency mask
};

std::span<const SkinFile> SkinFiles();

// The skins folder beside the program (or in the installed data folder, see ProgramData.h), and
// the skins it offers: every entry whose name does not
// begin with "." (a plain file too: setting it fails like a broken skin), sorted by name.
QString SkinsFolder(const QString& programDir);
QStringList InstalledSkins(const QString& skinsFolder);

}  // namespace lumora
