// What NEXT checks before it leaves a page of the description wizard: the texts that must be
// given (and may be written as they are) and the folders and files that must exist.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "authoring/wizard/WizardData.h"

namespace lumora {

// The first failed check of page, as the error text shown after "ERROR: "; empty when the page
// may be left. A named file must be a regular file: an empty name names the folder, which fails.
QString CheckPage(int page, const WizardData& data);

// Why texts typed into the wizard (a title, a name), each with the label of its field, cannot be
// written as they stand; empty when they can. A ";" starts a comment in a description line, so
// a text holding one would be read back cut there.
QString TextProblem(std::initializer_list<std::pair<const char*, QString>> texts);

}  // namespace lumora
