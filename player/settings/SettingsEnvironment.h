// What the settings take from the machine they run on: where the program lies and whether that
// folder takes files, the user's configuration folder (where the settings go when the program
// folder is read-only), the small configuration file that remembers the settings file's location,
// the default CD drive and the screen the control bar sits on. The player shell fills it at start;
// tests set it freely.
#pragma once

#include <QString>

namespace lumora {

inline constexpr char kSettingsFileName[] = "LUMOP.Ini";
inline constexpr char kSettingsLocationKey[] = "INILocation";

struct SettingsEnvironment {
    QString ProgramDir;  // folder of the running program, ending with "/"
    bool ProgramDirWritable = false;
    QString ConfigDir;      // $XDG_CONFIG_HOME/lumora/, ending with "/"; created when needed
    QString RegistryFile;   // configuration file holding INILocation; empty = none
    QString DefaultCDRoot;  // mount point of the first optical drive, ending with "/"
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int ControlBarWidth = 0;
    int ControlBarHeight = 0;
};

// Creates "LUMOPCheck.TMP" in folder, closes and deletes it; true when it could be created.
bool IsFolderWritable(const QString& folder);

// The paths of the running program (an application object must exist). DefaultCDRoot is the root
// of the volume that holds the program; the shell puts the first optical drive's mount point there
// when one is found, and fills the screen and control bar sizes.
SettingsEnvironment CurrentSettingsEnvironment();

// Centred at the bottom of the screen, 2 pixels above its edge.
int DefaultControlBarLeft(const SettingsEnvironment& environment);
int DefaultControlBarTop(const SettingsEnvironment& environment);

}  // namespace lumora
