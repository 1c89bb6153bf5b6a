// The demo disc, as made by scripts/make-demo-disc.sh, read by the player's loader: it loads
// without a message and shows every feature of the format, every file it names exists, and
// every video holds frame n at time n.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <memory>

#include "player/disc/DiscReader.h"
#include "player/subtitles/SubtitleFiles.h"
#include "tests/support/RecordingMessages.h"

namespace lumora::test {
namespace {

// Each test loads the demo disc's LUMO.INI freshly into its own DiscDescription. If loading fails
// or records any message, SetUp fails and the test body does not run.
class DemoDisc : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            LoadDiscDescription(*disc, QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI"), messages));
        ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    }

    // Resolves name against directory through DiscFilePath; a folder of that name does not count.
    bool Exists(const QString& directory, const QString& name) const {
        return QFileInfo(DiscFilePath(*disc, directory, name)).isFile();
    }

    std::unique_ptr<DiscDescription> disc = std::make_unique<DiscDescription>();
    RecordingMessages messages;
};

TEST_F(DemoDisc, TwoCdMovieWithChaptersOnBothCds) {
    EXPECT_TRUE(disc->MultiCd);
    EXPECT_GT(disc->CdFrames[1], 0);
    EXPECT_GT(disc->CdFrames[2], 0);
    EXPECT_TRUE(Exists(disc->MovieDirectory, disc->MovieFile[1]));
    EXPECT_TRUE(Exists(disc->MovieDirectory, disc->MovieFile[2]));
    EXPECT_GE(disc->ChapterCount, 6);
    int onSecondCd = 0;
    // Chapters are numbered from 1 and must start at strictly increasing frames.
    for (int c = 1; c <= disc->ChapterCount; ++c) {
        if (c > 1) {
            EXPECT_GT(disc->Chapters[c].StartFrame, disc->Chapters[c - 1].StartFrame);
        }
        // Frames count on across both CDs, so a start at or past CD 1's frame count lies on CD 2.
        if (disc->Chapters[c].StartFrame >= disc->CdFrames[1]) ++onSecondCd;
    }
    EXPECT_GE(onSecondCd, 1);
}

TEST_F(DemoDisc, LanguagesSubtitlesAndSpecialsAreThere) {
    ASSERT_EQ(disc->LanguageCount, 2);
    for (int l = 1; l <= 2; ++l)
        for (int cd = 1; cd <= 2; ++cd)
            EXPECT_TRUE(Exists(disc->LanguageDirectory, disc->Languages[l].Files[cd])) << l << cd;
    ASSERT_EQ(disc->SubtitleCount, 2);
    EXPECT_EQ(disc->SubtitleFormat, 0);
    EXPECT_NE(disc->Defaults.Colour, -1);
    // Cue times are already in frames here, so every end must lie before the combined length of
    // both CDs.
    const int movieLength = disc->CdFrames[1] + disc->CdFrames[2];
    for (int s = 1; s <= 2; ++s) {
        const SubtitleTable& table = disc->Tables[s];
        EXPECT_GT(table.Count, 2) << s;
        // Slot 1 holds no cue; the cues start at slot 2.
        for (int slot = 2; slot <= table.Count; ++slot) {
            EXPECT_GE(table.Cue(slot).Start, 0);
            EXPECT_LT(table.Cue(slot).End, movieLength);
        }
    }
    ASSERT_EQ(disc->SpecialCount, 2);
    for (int s = 1; s <= 2; ++s)
        EXPECT_TRUE(Exists(disc->MovieDirectory, disc->Specials[s].FileName)) << s;
}

TEST_F(DemoDisc, MenuUsesEveryActionAndItsFilesExist) {
    ASSERT_TRUE(disc->HasMenu);
    EXPECT_TRUE(Exists(disc->MenuDirectory, disc->MenuVideo));
    EXPECT_TRUE(Exists(disc->MenuDirectory, disc->MenuAudio));
    EXPECT_GT(disc->MenuWidth, 0);
    QSet<QString> actions;
    bool video = false, still = false, transition = false, endAction = false;
    for (int p = 1; p <= kMaxPages; ++p) {
        const NavPage& page = disc->Pages[p];
        // A BackgroundMode of 0 marks a page that is not in use.
        if (page.BackgroundMode == 0) continue;
        video |= page.BackgroundMode == 1;
        still |= page.BackgroundMode == 2;
        // A transition page offers no selection and does not loop.
        transition |= !page.SelectionAvailable && !page.VideoLoop;
        endAction |= !page.ActionAtEnd.isEmpty();
        if (page.BackgroundMode == 2) {
            EXPECT_TRUE(QFileInfo(page.PictureFile).isFile()) << page.PictureFile.toStdString();
        }
        // A jump must lead to a page that is in use.
        if (page.JumpTarget != 0) {
            EXPECT_NE(disc->Pages[page.JumpTarget].BackgroundMode, 0) << p;
        }
        for (int s = 1; s <= kMaxSelections; ++s)
            for (const QString& action : page.Selections[s].Action.split('#', Qt::SkipEmptyParts))
                actions.insert(action);
    }
    EXPECT_TRUE(video && still && transition && endAction);
    for (int a = 1; a <= 8; ++a) EXPECT_TRUE(actions.contains(QString::number(a))) << a;
    EXPECT_NE(disc->Pages[disc->StartPage].BackgroundMode, 0);
    EXPECT_NE(disc->Pages[disc->MenuPage].BackgroundMode, 0);
}

TEST_F(DemoDisc, SubRipCopyReadsToTheSameFrames) {
    auto srt = std::make_unique<DiscDescription>();
    // Uses the same recorder, so any message from this second load fails the check below.
    ASSERT_TRUE(
        LoadDiscDescription(*srt, QStringLiteral(LUMORA_DEMO_DISC "/extras/SRT.LUM"), messages));
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(srt->SubtitleFormat, 2);
    // Converted at 25 fps, the SubRip copy must land on the very frames the disc's own tables
    // hold.
    ConvertSubtitlesToFrames(*srt, 25.0);
    for (int s = 1; s <= 2; ++s) {
        ASSERT_EQ(srt->Tables[s].Count, disc->Tables[s].Count);
        for (int slot = 2; slot <= disc->Tables[s].Count; ++slot) {
            EXPECT_EQ(srt->Tables[s].Cue(slot).Start, disc->Tables[s].Cue(slot).Start);
            // SubRip has no cue without an end time; elsewhere the ends agree.
            if (disc->Tables[s].Cue(slot).End != 0) {
                EXPECT_EQ(srt->Tables[s].Cue(slot).End, disc->Tables[s].Cue(slot).End);
            }
        }
    }
}

// The packet times of a video's frames, in frames, as ffprobe reads them from the file.
QStringList PacketTimes(const QString& video) {
    // One packet time per line of output. The list is empty when ffprobe fails or takes longer
    // than 60 seconds, and the caller's assertion then fails.
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts",
                            "-of", "csv=p=0", video});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) return {};
    return QString::fromLatin1(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Without an empty index chunk at the start, the player's frame n is the picture made as frame n.
TEST_F(DemoDisc, EveryVideosFramesLieAtTheirOwnTimes) {
    QDirIterator videos(QStringLiteral(LUMORA_DEMO_DISC), {"*.AVI"}, QDir::Files,
                        QDirIterator::Subdirectories);
    int checked = 0;
    while (videos.hasNext()) {
        const QString video = videos.next();
        const QStringList times = PacketTimes(video);
        ASSERT_FALSE(times.isEmpty()) << video.toStdString();
        // Packet n must have time n exactly; a gap or a shift anywhere fails the test.
        for (qsizetype n = 0; n < times.size(); ++n)
            ASSERT_EQ(times[n], QString::number(n)) << video.toStdString() << " packet " << n;
        ++checked;
    }
    // Searches subfolders too, and expects exactly five videos.
    EXPECT_EQ(checked, 5);  // two CDs, two specials, the menu
}

}  // namespace
}  // namespace lumora::test
