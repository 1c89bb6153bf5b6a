// Paths written into descriptions and playlists on Windows, taken onto this system: "\" becomes
// "/", a drive path "X:\..." lies on the volume that holds the description (the disc itself), and
// names are found whatever their letter case when the exact name does not exist, because discs
// are burnt on Windows in any case.
#pragma once

#include <QString>

namespace lumora {

// "\" -> "/".
QString ToSlashes(QString path);

// A path as a description or playlist writes it, in this system's form: "\" becomes "/", and a
// leading "\" (the Windows form "\MENU", which Windows joined to the description's or list's
// folder) is dropped, so the path stays relative to that folder. A leading "/" (written on Linux)
// stays absolute.
QString FromWindowsPath(const QString& value);

// True for "X:" forms (a drive letter and a colon), after or before the slash change.
bool IsDrivePath(const QString& path);

// Absolute: starts with "/" or is a drive path.
bool IsAbsolutePath(const QString& path);

// The mount point of the volume that holds path (an existing file or folder), ending with "/".
QString VolumeRootOf(const QString& path);

// A drive path "X:/rest" becomes volumeRoot + "rest"; any other path is returned unchanged.
QString MapDrivePath(const QString& path, const QString& volumeRoot);

// The path of an existing file or folder named by path, matching each component without regard
// to letter case where the exact name does not exist. Returns path unchanged when nothing
// matches, so the caller's "not found" report names what the disc asked for.
QString FindExistingPath(const QString& path);

}  // namespace lumora
