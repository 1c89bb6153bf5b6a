// The chapter import as the editor and the wizard run it for the file an author chose: a DVD's
// title picked from its titles (the longest offered first), or converted IFO text read at the
// frame rate asked for. Cancel in either question imports nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "authoring/editor/IfoChapters.h"

namespace lumora {

struct ChosenChapters {
    std::vector<IfoChapter> Chapters;  // those read before any problem
    QString Problem;                   // why the import failed or stopped early; empty if none
    QStringList Notes;                 // what was passed over, for the author
};

// None when the author cancelled.
std::optional<ChosenChapters> ImportChaptersInteractively(QWidget* parent, const QString& file);

}  // namespace lumora
