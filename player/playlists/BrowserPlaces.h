// Where the playlist editor's file browser can start: the places a Linux user looks for files
// (there are no drive letters here).
#pragma once

#include <QString>
#include <QStringList>

namespace lumora {

// The home folder, every mounted medium (the folders inside the mount parents given, e.g.
// /media/USER and /run/media/USER, and /media itself for media mounted there directly), then
// the root folder; each once, in that order, only those that exist.
QStringList BrowserPlaces(const QString& home, const QStringList& mountParents);

// The places of this machine for the user running the player.
QStringList BrowserPlaces();

}  // namespace lumora
