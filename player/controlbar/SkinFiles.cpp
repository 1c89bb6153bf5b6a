/*
 * Lists every file a skin folder must or may contain, in the order LoadSkinFolder reads them. It
 * also gives the Picture slot or slots each file fills, and locates the skins folder and the skins
 * installed in it. LoadSkinFolder walks SkinFiles() front to back and stops at the first file that
 * fails. So this order also decides which name is reported when a skin is broken.
 */
#include "player/controlbar/SkinFiles.h"

#include <QDir>
#include <array>

#include "platform/system/ProgramData.h"

namespace lumora {
namespace {

// The common case: a required JPEG that fills exactly one picture.
constexpr SkinFile Jpg(const char* name, Picture feeds) {
    return {name, SkinFileKind::Jpeg, feeds, Picture::None, false};
}

// The element count is deduced from the initializers, so adding a file only needs a new entry
// here. Its place in the list sets when it is read and which failure is reported first.
constexpr std::array kSkinFiles = {
    Jpg("0.jpg", Picture::Digit0),
    Jpg("1.jpg", Picture::Digit1),
    Jpg("2.jpg", Picture::Digit2),
    Jpg("3.jpg", Picture::Digit3),
    Jpg("4.jpg", Picture::Digit4),
    Jpg("5.jpg", Picture::Digit5),
    Jpg("6.jpg", Picture::Digit6),
    Jpg("7.jpg", Picture::Digit7),
    Jpg("8.jpg", Picture::Digit8),
    Jpg("9.jpg", Picture::Digit9),
    Jpg("AboutPressed.jpg", Picture::AboutPressed),
    Jpg("AddBookmarkActive.jpg", Picture::AddBookmarkActive),
    Jpg("AddBookmarkPressed.jpg", Picture::AddBookmarkPressed),
    Jpg("BackActive.jpg", Picture::BackActive),
    Jpg("BackPressed.jpg", Picture::BackPressed),
    SkinFile{"Ball.bmp", SkinFileKind::Bitmap, Picture::Ball, Picture::None, false},
    Jpg("ChaptersActive.jpg", Picture::ChaptersActive),
    Jpg("ChaptersPressed.jpg", Picture::ChaptersPressed),
    Jpg("ChooseLangActive.jpg", Picture::ChooseLangActive),
    Jpg("ChooseLangPressed.jpg", Picture::ChooseLangPressed),
    Jpg("ChooseSubActive.jpg", Picture::ChooseSubActive),
    Jpg("ChooseSubPressed.jpg", Picture::ChooseSubPressed),
    Jpg("ClosePressed.jpg", Picture::ClosePressed),
    Jpg("ConfigPressed.jpg", Picture::ConfigPressed),
    Jpg("Discmode.jpg", Picture::DiscMode),
    Jpg("DisplayChap.jpg", Picture::DisplayChap),
    Jpg("DisplayClock.jpg", Picture::DisplayClock),
    Jpg("DisplayFile.jpg", Picture::DisplayFile),
    Jpg("DisplayRemTime.jpg", Picture::DisplayRemTime),
    Jpg("DisplayTime.jpg", Picture::DisplayTime),
    Jpg("EjectPressed.jpg", Picture::EjectPressed),
    SkinFile{"FileEndMarker.bmp", SkinFileKind::Bitmap, Picture::FileEndMarker,
             Picture::FileEndMarker2, false},
    Jpg("FileModePressed.jpg", Picture::FileModePressed),
    Jpg("FrameAdvActive.jpg", Picture::FrameAdvActive),
    Jpg("FrameAdvPressed.jpg", Picture::FrameAdvPressed),
    Jpg("FrameRevActive.jpg", Picture::FrameRevActive),
    Jpg("FrameRevPressed.jpg", Picture::FrameRevPressed),
    Jpg("GotoBookmarkActive.jpg", Picture::GotoBookmarkActive),
    Jpg("GotoBookmarkPressed.jpg", Picture::GotoBookmarkPressed),
    Jpg("Harddisk.jpg", Picture::Harddisk),
    Jpg("Hatch.jpg", Picture::Hatch),
    SkinFile{"TransparencyMask.bmp", SkinFileKind::Bitmap, Picture::Mask, Picture::None, true},
    Jpg("MenuActive.jpg", Picture::MenuActive),
    Jpg("MenuPressed.jpg", Picture::MenuPressed),
    Jpg("MinimizePressed.jpg", Picture::MinimizePressed),
    Jpg("MovieSourceActive.jpg", Picture::MovieSourceActive),
    Jpg("MovieSourcePressed.jpg", Picture::MovieSourcePressed),
    Jpg("Mute.jpg", Picture::Mute),
    Jpg("MutePressed.jpg", Picture::MutePressed),
    Jpg("NavBar.jpg", Picture::NavBar),
    Jpg("NavBarB.jpg", Picture::NavBarB),
    Jpg("NextActive.jpg", Picture::NextActive),
    Jpg("NextPressed.jpg", Picture::NextPressed),
    SkinFile{"NoLanguage.jpg", SkinFileKind::Jpeg, Picture::NoLanguage, Picture::NoSub, false},
    Jpg("PauseActive.jpg", Picture::PauseActive),
    Jpg("PausePressed.jpg", Picture::PausePressed),
    Jpg("PlayPressed.jpg", Picture::PlayPressed),
    Jpg("QuickINI.jpg", Picture::QuickINI),
    Jpg("QuickINIPressed.jpg", Picture::QuickINIPressed),
    Jpg("RemTimeActive.jpg", Picture::RemTimeActive),
    Jpg("RemTimePressed.jpg", Picture::RemTimePressed),
    Jpg("RepeatActive.jpg", Picture::RepeatActive),
    Jpg("RepeatPressed.jpg", Picture::RepeatPressed),
    Jpg("Repeat.jpg", Picture::Repeat),
    Jpg("RepeatAll.jpg", Picture::RepeatAll),
    Jpg("ShuffleActive.jpg", Picture::ShuffleActive),
    Jpg("ShufflePressed.jpg", Picture::ShufflePressed),
    Jpg("Shuffle.jpg", Picture::Shuffle),
    Jpg("SpecialsActive.jpg", Picture::SpecialsActive),
    Jpg("SpecialsPressed.jpg", Picture::SpecialsPressed),
    Jpg("StopActive.jpg", Picture::StopActive),
    Jpg("StopPressed.jpg", Picture::StopPressed),
    Jpg("VolumeBar1.jpg", Picture::VolumeBar1),
    Jpg("VolumeBar2.jpg", Picture::VolumeBar2),
    Jpg("VolumeBar3.jpg", Picture::VolumeBar3),
    Jpg("VolumeBar4.jpg", Picture::VolumeBar4),
    Jpg("VolumeBar5.jpg", Picture::VolumeBar5),
    Jpg("VolumeBar6.jpg", Picture::VolumeBar6),
    Jpg("VolumeBar7.jpg", Picture::VolumeBar7),
    Jpg("VolumeBar8.jpg", Picture::VolumeBar8),
    Jpg("VolumeBar9.jpg", Picture::VolumeBar9),
    Jpg("VolumeBar10.jpg", Picture::VolumeBar10),
    Jpg("VolumeBar11.jpg", Picture::VolumeBar11),
    Jpg("VolumeUpPressed.jpg", Picture::VolumeUpPressed),
    Jpg("VolumeDownPressed.jpg", Picture::VolumeDownPressed),
    Jpg("ZoomActive.jpg", Picture::ZoomActive),
    Jpg("ZoomPressed.jpg", Picture::ZoomPressed),
    Jpg("Controls.jpg", Picture::Controls),
};

}  // namespace

std::span<const SkinFile> SkinFiles() { return kSkinFiles; }

QString SkinsFolder(const QString& programDir) {
    // The trailing slash lets callers append a skin name and then file names directly.
    return ProgramDataPath(programDir, QStringLiteral("Skins")) + u'/';
}

QStringList InstalledSkins(const QString& skinsFolder) {
    QStringList skins;
    // Hidden entries are listed so that only the leading-dot test decides what is dropped; an
    // entry hidden by other means still appears. A folder that does not exist gives an empty list.
    for (const QString& name :
         QDir(skinsFolder)
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (!name.startsWith(u'.')) skins.append(name);
    return skins;
}

}  // namespace lumora
