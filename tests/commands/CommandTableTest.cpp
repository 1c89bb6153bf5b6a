// The one table of player commands: every number has its row, every row its own name, and names
// are found whatever their letter case.
#include <gtest/gtest.h>

#include <QSet>

#include "player/commands/PlayerCommands.h"

namespace lumora {
namespace {

TEST(CommandTable, EveryCommandHasExactlyOneRow) {
    for (int number = 1; number <= kLastCommand; ++number) {
        int rows = 0;
        for (const CommandRow& row : PlayerCommands())
            if (static_cast<int>(row.Id) == number) ++rows;
        // 36..47 are numbers without a function; every other number is a command.
        EXPECT_EQ(rows, number >= 36 && number <= 47 ? 0 : 1) << number;
    }
    QSet<QString> names;
    for (const CommandRow& row : PlayerCommands()) {
        const QString name = QString::fromLatin1(row.Name).toLower();
        EXPECT_FALSE(names.contains(name)) << row.Name;
        names.insert(name);
    }
}

TEST(CommandTable, NamesAreFoundInAnyLetterCase) {
    struct Case {
        const char* name;
        int number;  // 0: none
    };
    const Case cases[] = {
        {"Pause", 15},  {"pause", 15},        {"PAUSE", 15}, {"nextchapter", 18},
        {"Digit0", 48}, {"NoSuchCommand", 0}, {"", 0},       {"15", 0},
    };
    for (const Case& c : cases) {
        const CommandRow* row = FindCommandNamed(QString::fromLatin1(c.name));
        EXPECT_EQ(row ? static_cast<int>(row->Id) : 0, c.number) << c.name;
    }
    EXPECT_EQ(FindCommand(999), nullptr);
    EXPECT_EQ(FindCommand(40), nullptr);
    EXPECT_EQ(FindCommand(0), nullptr);
}

}  // namespace
}  // namespace lumora
