// What NEXT checks before it leaves a page of the description wizard: the texts that must be
// given and the folders and files that must exist.
#pragma once

#include <QString>

#include "authoring/wizard/WizardData.h"

namespace lumora {

// The first failed check of page, as the error text shown after "ERROR: "; empty when the page
// may be left. A named file must be a regular file: an empty name names the folder, which fails.
QString CheckPage(int page, const WizardData& data);

}  // namespace lumora
