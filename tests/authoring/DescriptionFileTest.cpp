// Descriptions on disk: what a save writes, that it reads back whole, and that a failed save
// leaves the old file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "authoring/editor/DescriptionFile.h"
#include "platform/system/TextFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

// Returns the file's raw bytes, or an empty array when it cannot be opened, so a missing file
// compares equal to an empty one; the tests compare exact bytes, CR LF line ends and single-byte
// characters included.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills only the main pane and the pages pane and leaves every other pane default, so only the
// MAIN and page blocks can show up in what is written.
PaneTexts SomePanes(const QString& title) {
    PaneTexts panes;
    panes[static_cast<size_t>(PaneIndexOf(DescriptionSection::Main))] =
        QStringLiteral("Title=") + title;
    panes[kPagesPane] = QStringLiteral("[PAGE=1]\n    BackgroundMode=1");
    return panes;
}

// Each title goes through a full write and read; the pane texts must come back equal, so no
// encoding choice may change a character.
TEST(DescriptionFile, EveryTextReadsBackAsWritten) {
    const test::TempDisc tmp;
    // Windows-1252 text, text that would read as UTF-8 if written in Windows-1252, and text
    // outside Windows-1252.
    for (const QString& title : {QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("\u00c3\u00a9"),
                                 QStringLiteral("\u0150r\u00fclt \u65e5")}) {
        // The same path is used on every pass, so each write replaces the previous file and the
        // read sees only this title.
        const QString path = tmp.path("x.ini");
        QString error;
        ASSERT_TRUE(WriteDescriptionPanes(path, SomePanes(title), error)) << error.toStdString();
        // On failure the result is empty and error says why; ASSERT_TRUE stops the test before the
        // optional is dereferenced.
        const std::optional<LoadedDescription> loaded = ReadDescriptionFile(path, error);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Split.Panes, SomePanes(title)) << title.toStdString();
    }
    QString error;
    ASSERT_TRUE(WriteDescriptionPanes(tmp.path("a.ini"), SomePanes("Caf\u00e9"), error));
    // The exact bytes show that the ID line comes first, a header is written only for filled
    // panes, every line ends with CR LF, and the e with acute is stored as the single byte 0xE9,
    // so text that fits Windows-1252 is written in it.
    EXPECT_EQ(
        Bytes(tmp.path("a.ini")),
        "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Caf\xe9\r\n[PAGE=1]\r\n    BackgroundMode=1\r\n");
}

TEST(DescriptionFile, AFailedSaveIsReported) {
    const test::TempDisc tmp;
    QString error;
    // The folder "missing" does not exist, so the write cannot create the file and must fail with
    // a message.
    EXPECT_FALSE(WriteDescriptionPanes(tmp.path("missing/x.ini"), SomePanes("t"), error));
    EXPECT_FALSE(error.isEmpty());
    // Reading the same path also fails, which shows the failed save left no file behind.
    EXPECT_FALSE(ReadDescriptionFile(tmp.path("missing/x.ini"), error));
}

TEST(DescriptionFile, AVideoIsNoDescription) {
    const test::TempDisc tmp;
    // The length 16 is passed so that the embedded zero bytes stay in the array instead of ending
    // the literal early.
    const QString video = tmp.writeBytes("movie.avi", QByteArray("RIFF\x10\0\0\0AVI LIST", 16));
    QString error;
    EXPECT_FALSE(ReadDescriptionFile(video, error));
    EXPECT_EQ(error, "This is not a text file.");
    // An empty target path formats the file in place; the byte check below shows a refused file is
    // left exactly as it was.
    const FormatOutcome outcome = FormatDescriptionFile(video, QString());
    EXPECT_FALSE(outcome.Written);
    EXPECT_EQ(outcome.Error, "This is not a text file.");
    EXPECT_EQ(Bytes(video), QByteArray("RIFF\x10\0\0\0AVI LIST", 16));
}

TEST(DescriptionFile, FormatWritesTheNormalisedText) {
    const test::TempDisc tmp;
    // Lower-case headers, LF line ends and MAIN after the page block, so that formatting has to
    // change each of these.
    const QString in =
        tmp.writeBytes("in.ini", "[Lumora Ini File]\n[page=1]\nVideoLoop=0\n[main]\nTitle=T\n");
    ASSERT_TRUE(FormatDescriptionFile(in, tmp.path("out.ini")).Written);
    // MAIN moves before the page block and [main] becomes [MAIN], while [page=1] keeps its lower
    // case; the page entry gets four spaces and LF becomes CR LF.
    EXPECT_EQ(Bytes(tmp.path("out.ini")),
              "[Lumora Ini File]\r\n[MAIN]\r\nTitle=T\r\n[page=1]\r\n    VideoLoop=0\r\n");
    ASSERT_TRUE(FormatDescriptionFile(in, QString()).Written);
    // Formatting in place must produce the same bytes as formatting into a separate file.
    EXPECT_EQ(Bytes(in), Bytes(tmp.path("out.ini")));
}

// A disk that fills up while saving: the save fails, says why, and the old file stays whole.
TEST(DescriptionFile, AFailedWriteLeavesTheOldFile) {
    const test::TempDisc tmp;
    const QString path =
        tmp.writeBytes("disc/LUMO.INI", "[Lumora Ini File]\r\n[MAIN]\r\nTitle=old\r\n");
    const QByteArray before = Bytes(path);
    PaneTexts large = SomePanes("new");
    // 20000 characters make the text far larger than the 4096-byte limit set below, so the write
    // cannot finish.
    large[kPagesPane] = QString(20000, u'x');
    QString error;
    bool saved = true;
    FormatOutcome formatted;
    {
        // Both the save and the format happen inside this block, while the limit object is alive;
        // the checks after the block read files without it.
        const test::FileSizeLimit limit(4096);
        saved = WriteDescriptionPanes(path, large, error);
        // The source holds 8000 bytes of text, again more than the limit, and the target is the
        // existing description.
        formatted = FormatDescriptionFile(
            tmp.writeBytes("big.ini", "[Lumora Ini File]\r\n[MAIN]\r\n" + QByteArray(8000, 'y')),
            path);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(formatted.Written);
    EXPECT_FALSE(formatted.Error.isEmpty());
    // The old description keeps its bytes after both failures.
    EXPECT_EQ(Bytes(path), before);
    // Hidden files are listed too, so a leftover temporary or partly written file next to LUMO.INI
    // would make this fail.
    EXPECT_EQ(QDir(tmp.path("disc")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"LUMO.INI"});
}

// Formatting refuses a file whose lines outside the sections it would move, naming the first;
// comment lines after the ID line stay where they are and are no reason to refuse.
TEST(DescriptionFile, FormatRefusesLinesOutsideTheSections) {
    struct Case {
        const char* file;
        const char* firstLine;  // nullptr: formatted
    };
    const Case cases[] = {
        {"[Lumora Ini File]\r\n[MIAN]\r\nTitle=x\r\n", "line 2 "},
        {"[Lumora Ini File]\r\n[MAIN]x\r\nTitle=x\r\n", "line 2 "},
        {"; header\r\n[Lumora Ini File]\r\n[MAIN]\r\nTitle=x\r\n", "line 1 "},
        {"[Lumora Ini File]\r\n\r\nID=7\r\n[MAIN]\r\nTitle=x\r\n", "line 3 "},
        {"eggs\r\nmilk\r\n", "line 1 "},
        {"[Lumora Ini File]\r\n; made by hand\r\n[MAIN]\r\nTitle=x\r\n", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so every file is formatted alone.
        const test::TempDisc tmp;
        const QString in = tmp.writeBytes("in.ini", c.file);
        const FormatOutcome outcome = FormatDescriptionFile(in, QString());
        EXPECT_EQ(outcome.Written, c.firstLine == nullptr) << c.file;
        if (!c.firstLine) continue;
        EXPECT_TRUE(outcome.Error.startsWith(c.firstLine)) << c.file;
        // A refused file must be left byte for byte as it was.
        EXPECT_EQ(Bytes(in), QByteArray(c.file)) << "untouched: " << c.file;
    }
}

// What the player says of a file is told where formatting changes it.
TEST(DescriptionFile, AChangedVerdictIsTold) {
    struct Case {
        const char* file;
        // The expected start of the single note; nullptr means no note at all.
        const char* note;  // nullptr: none
    };
    // An ID line in capitals and a missing ID line are refused by the player as they stand, and
    // the formatted file has the proper ID line, so the verdict changes and is told; the first
    // file is accepted both before and after, the NOWHERE file refused both times, so neither gets
    // a note.
    const Case cases[] = {
        {"[LUMORA INI FILE]\r\n[MAIN]\r\nTitle=x\r\n",
         "As it stands the player refuses this description (Missing ID Line, line 1)"},
        {"[MAIN]\r\nTitle=x\r\n",
         "As it stands the player refuses this description (Missing ID Line, line 1)"},
        {"[Lumora Ini File]\r\n[MAIN]\r\nTitle=x\r\n", nullptr},
        {"[Lumora Ini File]\r\n[MAIN]\r\nTitle=x\r\n[NOWHERE]\r\n", nullptr},  // refused both
    };
    for (const Case& c : cases) {
        const test::TempDisc tmp;
        const FormatOutcome outcome =
            FormatDescriptionFile(tmp.writeBytes("in.ini", c.file), tmp.path("out.ini"));
        ASSERT_TRUE(outcome.Written) << c.file;
        if (c.note) {
            // Exactly one note, which starts with the refusal and the line it names and ends with
            // the fixed closing words.
            ASSERT_EQ(outcome.Notes.size(), 1) << c.file;
            EXPECT_TRUE(outcome.Notes[0].startsWith(c.note)) << outcome.Notes[0].toStdString();
            EXPECT_TRUE(outcome.Notes[0].endsWith("the player reads it.")) << c.file;
        } else {
            EXPECT_EQ(outcome.Notes, QStringList()) << c.file;
        }
    }
}

TEST(DescriptionFile, ReadOnlyFolderKeepsTheOldFile) {
    // A root process can write into a folder without write permission, so the save would not fail
    // there.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const test::TempDisc tmp;
    const QString path =
        tmp.writeBytes("disc/LUMO.INI", "[Lumora Ini File]\r\n[MAIN]\r\nTitle=old\r\n");
    const QByteArray before = Bytes(path);
    const QString folder = tmp.path("disc");
    // Read and search only: the description can still be read, but nothing can be created in the
    // folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool saved = WriteDescriptionPanes(path, SomePanes("new"), error);
    // Write permission is given back straight after the save and before any check, so the folder
    // is left as it was found.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    // The refused save must not have touched the old file's bytes.
    EXPECT_EQ(Bytes(path), before);
}

}  // namespace
}  // namespace lumora
