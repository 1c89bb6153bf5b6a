// The titles and chapter starts of DVD folders made by a DVD authoring program
// (tests/fixtures/make-dvd.sh): PAL and NTSC rates, a folder or one of its IFO files, the
// longest title first, and what a folder without DVD files gives.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/dvd/DvdTitles.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

const QString kDvds = QStringLiteral(LUMORA_DVD_FIXTURES);

TEST(DvdTitles, APalTitleCountsItsChaptersAtTwentyFiveFrames) {
    // The folder holding VIDEO_TS, VIDEO_TS itself and its IFO files all name the same disc.
    for (const QString& path :
         {kDvds + "/pal", kDvds + "/pal/VIDEO_TS", kDvds + "/pal/VIDEO_TS/VIDEO_TS.IFO",
          kDvds + "/pal/VIDEO_TS/VTS_01_0.IFO"}) {
        const DvdTitles dvd = ReadDvdTitles(path);
        ASSERT_TRUE(dvd.Error.isEmpty()) << dvd.Error.toStdString();
        ASSERT_EQ(dvd.Titles.size(), 1u) << path.toStdString();
        const DvdTitle& title = dvd.Titles[0];
        EXPECT_EQ(title.Number, 1);
        EXPECT_DOUBLE_EQ(title.FrameRate, 25.0);
        EXPECT_NEAR(title.Seconds, 12.0, 0.1);
        // Chapter points at 3 s and 6 s fall on the 15-frame groups of a PAL DVD.
        EXPECT_EQ(title.ChapterFrames, (std::vector<long long>{0, 75, 150}));
    }
}

TEST(DvdTitles, NtscTitlesComeLongestFirstAndATitleSetNamesItsOwn) {
    const DvdTitles dvd = ReadDvdTitles(kDvds + "/ntsc/VIDEO_TS");
    ASSERT_EQ(dvd.Titles.size(), 2u);
    const DvdTitle& movie = dvd.Titles[0];
    EXPECT_EQ(movie.Number, 1);
    EXPECT_NEAR(movie.FrameRate, 29.97, 0.001);
    EXPECT_NEAR(movie.Seconds, 6.0, 0.1);
    ASSERT_EQ(movie.ChapterFrames.size(), 2u);
    EXPECT_EQ(movie.ChapterFrames[0], 0);
    // 3 s, on the nearest 18-frame group of an NTSC DVD.
    EXPECT_NEAR(movie.ChapterFrames[1], 90, 18);
    EXPECT_EQ(dvd.Titles[1].Number, 2);
    EXPECT_NEAR(dvd.Titles[1].Seconds, 2.0, 0.1);

    const DvdTitles second = ReadDvdTitles(kDvds + "/ntsc/VIDEO_TS/VTS_02_0.IFO");
    ASSERT_EQ(second.Titles.size(), 1u);
    EXPECT_EQ(second.Titles[0].Number, 2);
}

TEST(DvdTitles, WhatIsNoDvdSaysSo) {
    const test::TempDisc dir;
    dir.writeBytes("VIDEO_TS/VIDEO_TS.IFO", QByteArray(4096, 'x'));  // not an IFO file
    for (const QString& path : {dir.folder() + "empty", dir.folder(), dir.path("missing")}) {
        QDir().mkpath(dir.folder() + "empty");
        const DvdTitles dvd = ReadDvdTitles(path);
        EXPECT_TRUE(dvd.Titles.empty()) << path.toStdString();
        EXPECT_FALSE(dvd.Error.isEmpty()) << path.toStdString();
    }
}

}  // namespace
}  // namespace lumora
