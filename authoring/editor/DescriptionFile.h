// Reading a description file into panes and writing panes to a file. A save never leaves a
// half-written file: the text goes to a new file that replaces the old one in one step, so a
// failed save leaves the old file whole.
#pragma once

#include <QString>
#include <optional>

#include "authoring/editor/DescriptionPanes.h"

namespace lumora {

// The panes of the text file at path. nullopt, with the reason in error, when it cannot be read
// or is no text at all (it holds NUL bytes, as videos and pictures do): such a file is never
// taken for a description, so a save can never write over it by mistake. picturesMove, when
// given, tells whether saving moves page pictures into the menu folder (PicturesBeforeMenuFolder).
std::optional<PaneTexts> ReadDescriptionPanes(const QString& path, QString& error,
                                              bool* picturesMove = nullptr);

// Windows-1252 where that reads back as the same text, UTF-8 otherwise (the player reads both).
QByteArray EncodeDescription(const QString& text);

// Writes the panes to path; on failure returns false and sets error to the system's reason.
bool WriteDescriptionPanes(const QString& path, const PaneTexts& panes, QString& error);

// The editor's normalisation without a window: reads in as the editor loads and writes it as the
// editor saves, to out (or over in when out is empty).
bool FormatDescriptionFile(const QString& in, const QString& out, QString& error,
                           bool* picturesMove = nullptr);

}  // namespace lumora
