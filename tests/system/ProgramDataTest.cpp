// The shipped files are found beside the program (a build folder, a program folder of its own)
// and, for a program installed into <prefix>/bin, under <prefix>/share/lumora, wherever the prefix
// lies.
#include <gtest/gtest.h>

#include "platform/system/ProgramData.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

TEST(ProgramData, ShippedFilesAreFoundBesideTheProgramOrInTheInstalledDataFolder) {
    const test::TempDisc tmp;
    // A build folder: the manual beside the program, no share folder.
    tmp.writeBytes("build/bin/Docs/Documentation.HTML", "<html>");
    // An installed program: the manual and a skin under share/lumora.
    tmp.writeBytes("prefix/bin/lumop", "");
    tmp.writeBytes("prefix/share/lumora/Docs/Documentation.HTML", "<html>");
    tmp.writeBytes("prefix/share/lumora/Skins/Warm/Controls.jpg", "");
    // Installed, with a file beside the program that takes precedence.
    tmp.writeBytes("both/bin/Docs/Documentation.HTML", "<html>");
    tmp.writeBytes("both/share/lumora/Docs/Documentation.HTML", "<html>");

    struct Case {
        const char* ProgramDir;
        const char* Relative;
        const char* Expected;
    };
    const Case cases[] = {
        {"build/bin/", "Docs/Documentation.HTML", "build/bin/Docs/Documentation.HTML"},
        {"build/bin", "Skins", "build/bin/Skins"},
        {"prefix/bin/", "Docs/Documentation.HTML", "prefix/share/lumora/Docs/Documentation.HTML"},
        {"prefix/bin", "Skins", "prefix/share/lumora/Skins"},
        {"prefix/bin/", "Missing.txt", "prefix/bin/Missing.txt"},
        {"both/bin/", "Docs/Documentation.HTML", "both/bin/Docs/Documentation.HTML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ProgramDir) + " " + c.Relative);
        EXPECT_EQ(ProgramDataPath(tmp.path(c.ProgramDir), QString::fromLatin1(c.Relative)),
                  tmp.path(c.Expected));
    }

    EXPECT_EQ(InstalledDataDir(tmp.path("prefix/bin/")), tmp.path("prefix/share/lumora/"));
    EXPECT_EQ(InstalledDataDir(tmp.path("prefix/bin")), tmp.path("prefix/share/lumora/"));
    EXPECT_EQ(InstalledDataDir(tmp.path("build/bin/")), QString());
    EXPECT_EQ(InstalledDataDir(QString()), QString());
}

}  // namespace
}  // namespace lumora
