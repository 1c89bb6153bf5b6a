// Reading a description file into panes and writing panes to a file. A save never leaves a
// half-written file: the text goes to a new file that replaces the old one in one step, so a
// failed save leaves the old file whole.
#pragma once

#include <QString>
#include <optional>

#include "authoring/editor/DescriptionPanes.h"

namespace lumora {

// The panes of the file at path; nullopt when it cannot be read.
std::optional<PaneTexts> ReadDescriptionPanes(const QString& path);

// Windows-1252 where that reads back as the same text, UTF-8 otherwise (the player reads both).
QByteArray EncodeDescription(const QString& text);

// Writes the panes to path; on failure returns false and sets error to the system's reason.
bool WriteDescriptionPanes(const QString& path, const PaneTexts& panes, QString& error);

}  // namespace lumora
