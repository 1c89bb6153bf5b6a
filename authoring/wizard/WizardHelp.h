// The wizard's help texts (HelpTable): entry n is a title, a "|" and the body that the help
// button of a field shows in the wizard help window. Entries 1 to 42 and 69 to 71 belong to the
// description wizard; 43 to 68 to the page and selection wizards, whose own table supplies them.
#pragma once

#include <QString>

namespace lumora {

inline constexpr int kHelpTableSize = 100;

// The description wizard's entries; empty for any other number.
QString DescriptionWizardHelpText(int entry);

// Entry n of the whole table, 1 to 100; empty for an unfilled slot.
QString HelpText(int entry);

// The text before the first "|" (the help window's title) and after it (its body).
QString HelpTitle(const QString& text);
QString HelpBody(const QString& text);

}  // namespace lumora
