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

// True when a description value names a drive path, the one kind that needs the volume root
// (finding it reads the system's mount table, so it is looked up only then).
bool NeedsVolumeRoot(const QString& value);

// The mount point of the volume that holds path (an existing file or folder), ending with "/".
QString VolumeRootOf(const QString& path);

// A drive path "X:/rest" becomes volumeRoot + "rest"; any other path is returned unchanged.
QString MapDrivePath(const QString& path, const QString& volumeRoot);

// A Directory value of a description as the player and the authoring tool both take it, ending
// with "/". "\" and "/" both separate folders. "." and the empty value are the description's
// folder; a leading "\" starts at the disc's root, which is the folder that holds the description
// (on the disc, or in a copy of the disc on a hard disk); any other relative folder lies below the
// description's folder, ".." steps included; a drive path "X:\..." lies on volumeRoot, the volume
// that holds the description; a leading "/" (written on this system) stands as it is. Separators
// repeated at the end count once.
QString ResolveDescriptionFolder(const QString& value, const QString& descriptionFolder,
                                 const QString& volumeRoot);

// A file value of a description: a drive path lies on volumeRoot and a leading "/" stands, as for
// folders; any other name lies in folder (a resolved folder, ending with "/"), or beside the
// description when folder is empty.
QString ResolveDescriptionFile(const QString& value, const QString& folder,
                               const QString& descriptionFolder, const QString& volumeRoot);

// The path of an existing file or folder named by path, matching each component without regard
// to letter case where the exact name does not exist. Returns path unchanged when nothing
// matches, so the caller's "not found" report names what the disc asked for.
QString FindExistingPath(const QString& path);

}  // namespace lumora
