// "Parse File": folders, the movie and picture lists and the page list.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "authoring/editor/DescriptionParse.h"
#include "platform/system/DiscPaths.h"
#include "tests/support/DescriptionPathCases.h"

namespace lumora {
namespace {

// Fills the pane of each listed section with its text read as Latin-1; a section given twice keeps
// its last text.
PaneTexts Panes(std::initializer_list<std::pair<DescriptionSection, const char*>> texts) {
    PaneTexts panes;
    for (const auto& [section, text] : texts)
        panes[static_cast<size_t>(PaneIndexOf(section))] = QString::fromLatin1(text);
    return panes;
}

TEST(DescriptionParse, ListsMoviesPicturesAndPages) {
    using enum DescriptionSection;
    const PaneTexts panes = Panes({
        {Movie, "Directory=video\nAVIName=cd1.avi\nAVI2Name=cd2.avi\nAVI3Name=cd3.avi"},
        {Menu, "Directory=.\nAVIName=menu.avi ; the menu"},
        {Languages, "Directory=sound\\lang"},
        {Subtitles, "Directory=/abs/subs"},
        {Page,
         "[PAGE=12]         ; Chapters 1-4\n    PictureFile=p.jpg\n[PAGE=13]\n"
         "    [SELECTION=1]\n[PAGE=14\n[PAGE=]"},
    });
    // The base folder ends with a slash; relative Directory values are joined below it and given a
    // trailing slash, "." gives the base itself, backslashes become slashes and an absolute folder
    // is kept as written.
    const EditorLists lists = ParseDescriptionPanes(panes, "/disc/");
    EXPECT_EQ(lists.MovieFolder, "/disc/video/");
    EXPECT_EQ(lists.MenuFolder, "/disc/");
    EXPECT_EQ(lists.LanguagesFolder, "/disc/sound/lang/");
    EXPECT_EQ(lists.SubtitlesFolder, "/abs/subs/");
    EXPECT_EQ(lists.MenuVideoPath, "/disc/menu.avi");
    // AVIName and AVI2Name come from the movie folder and the menu's AVIName from the base folder
    // with its comment removed; the AVI3Name entry does not appear in the list.
    EXPECT_EQ(lists.Movies,
              (QStringList{"/disc/video/cd1.avi", "/disc/video/cd2.avi", "/disc/menu.avi"}));
    EXPECT_EQ(lists.Pictures, (QStringList{"/disc/p.jpg"}));
    // The unclosed "[PAGE=14" and the empty "[PAGE=]" give no entry; the comment after a header
    // becomes the text after the number.
    EXPECT_EQ(lists.Pages, (QStringList{"12: Chapters 1-4", "13:"}));
}

TEST(DescriptionParse, LinesAreReadAsThePlayerReadsThem) {
    using enum DescriptionSection;
    const PaneTexts panes = Panes({
        {Movie, "directory = video ; the movie\nAVIName=\nAVIName2=two.avi\nAVINameX=x.avi"},
        {Menu, "Directory=\nAVIName=m.avi"},
        {Page, "    pictureFILE=p.jpg\n    PictureFile="},
    });
    const EditorLists lists = ParseDescriptionPanes(panes, "/disc/");
    EXPECT_EQ(lists.MovieFolder, "/disc/video/");
    // An empty Directory leaves the menu folder empty, so m.avi is taken from the base folder.
    EXPECT_EQ(lists.MenuFolder, "");
    EXPECT_EQ(lists.Movies, (QStringList{"/disc/video/two.avi", "/disc/m.avi"}));
    EXPECT_EQ(lists.Pictures, (QStringList{"/disc/p.jpg"}));
}

TEST(DescriptionParse, FilesWithoutAFolderLieBesideTheDescription) {
    const EditorLists lists =
        ParseDescriptionPanes(Panes({{DescriptionSection::Movie, "AVIName=a.avi"}}), "/disc/");
    // With no Directory the folder stays empty and the file lies in the base folder.
    EXPECT_EQ(lists.MovieFolder, "");
    EXPECT_EQ(lists.Movies, (QStringList{"/disc/a.avi"}));
}

// The editor's lists show every Directory value as the player reads it: "\MENU\" below the
// description, a drive letter on the description's volume.
TEST(DescriptionParse, FoldersResolveAsThePlayerReadsThem) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // The volume root of the temporary folder, which the drive-letter cases resolve against.
    const QString volume = VolumeRootOf(folder);
    for (const test::DescriptionPathCase& c : test::kDescriptionFolderCases) {
        const QString menu = QStringLiteral("Directory=") + QLatin1String(c.value) +
                             QStringLiteral("\nAVIName=\\menu.avi");
        PaneTexts panes;
        panes[static_cast<size_t>(PaneIndexOf(DescriptionSection::Menu))] = menu;
        const EditorLists lists = ParseDescriptionPanes(panes, folder);
        // An empty Directory leaves the folder empty; every other value must give the folder that
        // ExpectedFolder derives from the same folder and volume.
        const QString expected = c.givenEmpty ? QString() : test::ExpectedFolder(c, folder, volume);
        EXPECT_EQ(lists.MenuFolder, expected) << c.value;
        // The video's leading backslash is dropped, so it lands straight inside the resolved
        // folder, or inside the description's folder when the Directory was empty.
        EXPECT_EQ(lists.MenuVideoPath, (c.givenEmpty ? folder : expected) + "menu.avi") << c.value;
    }
}

TEST(DescriptionParse, PageListEntries) {
    struct Case {
        const char* line;
        std::optional<QString> entry;
    };
    // Only a line that starts with a PAGE or PAGES header with a number and a closing bracket
    // gives an entry, in any letter case; text after the first ';' is trimmed and follows "number:
    // ", so "[PAGE=7];x;y" keeps "x;y".
    const Case cases[] = {
        {"[PAGE=12]         ; Chapters 1-4", "12: Chapters 1-4"},
        {"[PAGE=12]", "12:"},
        {"[PAGE=7];x;y", "7: x;y"},
        {"[PAGE=12", std::nullopt},
        {"[PAGE=]", std::nullopt},
        {"[page=3]", "3:"},
        {"[PAGES=4]", "4:"},
        {"PictureFile=[PAGE=5]", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageListEntry(QString::fromLatin1(c.line)), c.entry) << c.line;
}

}  // namespace
}  // namespace lumora
