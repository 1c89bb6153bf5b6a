// Where a program finds the files it ships with (the manual, the skins): beside the program in a
// build folder or a program folder of its own, and under <prefix>/share/lumora when it has been
// installed into <prefix>/bin, wherever that prefix lies.
#pragma once

#include <QString>

namespace lumora {

// "<programDir>/../share/lumora/" (cleaned, ending with "/") when that folder exists, so the
// program is an installed one; empty otherwise.
QString InstalledDataDir(const QString& programDir);

// The shipped file or folder relative (such as "Docs/Documentation.HTML") of the program in
// programDir: beside the program when it is there, else in the installed data folder when it is
// there, else beside the program (where a message then says it is missing).
QString ProgramDataPath(const QString& programDir, const QString& relative);

}  // namespace lumora
