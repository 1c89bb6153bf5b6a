// lumo-check as an author runs it: its exit status, its messages and its JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "tests/support/TempDisc.h"

namespace lumora::test {
namespace {

// A status of -1 stays when the program does not finish.
struct CheckRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program and waits up to 60 seconds. If it fails to start or times out, the status
// stays -1 and neither output is read.
CheckRun LumoCheck(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LUMO_CHECK_PATH), arguments);
    CheckRun run;
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

TEST(LumoCheck, ExitStatusAndMessages) {
    TempDisc tmp;
    // The smallest file that loads without a message.
    const QString good = tmp.write("GOOD.LUM", {"[Lumora Ini File]", "[MAIN]", "Title=Good"});
    const QString bad = tmp.write("BAD.LUM", {"[Lumora Ini File]", "", "[MAIN]", "Colour=red"});
    // The message shows the missing file with the temporary folder's path in front of it.
    const QString subs = tmp.write("SUBS.LUM", {"[Lumora Ini File]", "[SUBTITLES]", "Directory=.",
                                                "1=EN English", "File=missing.srt"});
    struct Case {
        QStringList arguments;
        int status;
        QByteArray out;
    };
    // Status 0 means loaded, 1 a bad INI, 2 a file that does not exist, and 64 a bad command line:
    // no file, "--fps" without a usable number or with 0, an unknown option, or two files.
    const Case cases[] = {
        {{good}, 0, ""},
        {{bad},
         1,
         "12 Unable to process INI File!|Error: Unknown Statement|in this section|"
         "Line Number: 4\n"},
        // Subtitle problems are told but the disc still loads.
        {{subs},
         0,
         "10 Unable to process Subtitle File!|" + tmp.folder().toUtf8() +
             "missing.srt|Error: File not found|Line Number: 0\n14 Movie load|will "
             "continue,|but subtitles|will not show correctly.\n"},
        {{tmp.path("NONE.LUM")}, 2, ""},
        {{}, 64, ""},
        {{"--fps", good}, 64, ""},
        {{"--fps", "0", good}, 64, ""},
        {{"--bogus", good}, 64, ""},
        {{good, good}, 64, ""},
    };
    for (const Case& c : cases) {
        const CheckRun run = LumoCheck(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // Standard output is compared byte for byte; standard error is not checked here.
        EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
    }
}

TEST(LumoCheck, JsonModelWithMessagesOnStderr) {
    TempDisc tmp;
    // One cue from 2.000 to 3.500 seconds.
    tmp.write("en.srt", {"1", "00:00:02,000 --> 00:00:03,500", "Two|lines", ""});
    const QString path = tmp.write(
        "DISC.LUM", {
                        "[Lumora Ini File]", "[MAIN]",        "Title=Json",    "[MOVIE]",
                        "AVIName=a.avi",     "CD1Frames=10",  "CD2Frames=20",  "[CHAPTERS]",
                        "2=5 Second",        "[SUBTITLES]",   "Directory=.",   "1=EN English",
                        "File=en.srt",       "2=XX Missing",  "File=none.srt", "[PAGE=3]",
                        "BackgroundMode=1",  "JumpAtEnd=+2",  "[SELECTION=4]", "Area=1,2-3,4",
                        "[PAGE=9]",          "[SELECTION=1]", "Action=2",      "[PAGE=10]",
                        "VideoLoop=0",
                    });
    // At 25 fps the cue becomes frames 2.0 × 25 = 50 to 3.5 × 25 = 87.5, truncated to 87.
    const CheckRun run = LumoCheck({"--json", "--fps", "25", path});
    ASSERT_EQ(run.status, 0);
    // Messages go to standard error, so standard output holds only the JSON.
    EXPECT_TRUE(run.err.contains("none.srt|Error: File not found"));
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();

    EXPECT_EQ(json["Title"].toString(), "Json");
    // The file sets no ID, and the ID reads the same as the title.
    EXPECT_EQ(json["ID"].toString(), "Json");
    EXPECT_TRUE(json["MultiCd"].toBool());
    // Three entries, with only the first filled in.
    EXPECT_EQ(json["MovieFile"].toArray(), (QJsonArray{"a.avi", "", ""}));
    EXPECT_EQ(json["CdFrames"].toArray(), (QJsonArray{10, 20, 0}));
    EXPECT_EQ(json["ChapterCount"].toInt(), 2);
    // Chapter 1 is listed even though only chapter 2 is written in the file.
    EXPECT_EQ(json["Chapters"].toObject().keys(), (QStringList{"1", "2"}));
    EXPECT_EQ(json["Chapters"]["2"]["Title"].toString(), "Second");
    EXPECT_EQ(json["SubtitleFormat"].toInt(), 0);  // converted to frames
    const QJsonObject table = json["Tables"]["1"].toObject();
    EXPECT_EQ(table["Count"].toInt(), 2);
    EXPECT_EQ(table["Cues"].toArray(),
              (QJsonArray{QJsonArray{0, 0, ""}, QJsonArray{50, 87, "Two|lines"}}));
    EXPECT_EQ(json["Defaults"]["Style"].toString(), "");
    // Pages: defined ones and those with a selection, each selection with something in it.
    const QJsonObject pages = json["Pages"].toObject();
    // Page 10 sets only VideoLoop and has no selection, and it is left out.
    EXPECT_EQ(pages.keys(), (QStringList{"3", "9"}));
    // "+2" counts from page 3, giving page 5.
    EXPECT_EQ(pages["3"]["JumpTarget"].toInt(), 5);
    // Page 3 sets no VideoLoop and reads as true.
    EXPECT_EQ(pages["3"]["VideoLoop"].toBool(), true);
    EXPECT_EQ(pages["3"]["Selections"].toObject().keys(), QStringList{"4"});
    // Area "1,2-3,4" gives a Right of 3.
    EXPECT_EQ(pages["3"]["Selections"]["4"]["Right"].toInt(), 3);
    EXPECT_EQ(pages["9"]["Selections"]["1"]["Action"].toString(), "2");
}

}  // namespace
}  // namespace lumora::test
