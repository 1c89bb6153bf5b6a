// The help of the page and selection wizards' fields: entries 43 to 68 of the wizard's help
// table, each a title, a "|" and the text the help window shows.
#pragma once

#include <QString>

namespace lumora {

inline constexpr int kFirstPagesWizardHelp = 43;
inline constexpr int kLastPagesWizardHelp = 68;

// "Page - CopyFrom|Optional. ..."; empty for an entry outside 43 to 68.
QString PagesWizardHelpText(int entry);

}  // namespace lumora
