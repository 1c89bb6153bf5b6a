// Killing the player while it saves never leaves a broken settings file: whenever the process
// dies, the file holds one whole save, the last one or the one before.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "platform/system/TextFile.h"
#include "player/settings/SettingsReader.h"

namespace lumora {
namespace {

TEST(SettingsKill, AKilledSaveLeavesAWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("LUMOP.Ini");
    QRandomGenerator random(20261212);
    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(SETTINGS_SAVER_PATH), {path});
        ASSERT_TRUE(saver.waitForStarted());
        ASSERT_TRUE(saver.waitForReadyRead(30000)) << "the saver never saved";
        QThread::usleep(random.bounded(40000));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        ASSERT_TRUE(saver.waitForFinished(30000));

        const std::optional<QStringList> lines = ReadTextFileLines(path);
        ASSERT_TRUE(lines.has_value()) << "round " << round;
        LumoraSettings read;
        ReadSettingsLines(read, *lines);
        ASSERT_EQ(read.MovieCount, kMovieCapacity) << "round " << round;
        const MovieRecord& last = read.Movies[kMovieCapacity];
        ASSERT_EQ(last.BookmarkCount, kBookmarkCapacity) << "round " << round;
        EXPECT_EQ(last.BookmarkTitle[kBookmarkCapacity], "Bookmark number 100");
        ASSERT_TRUE(read.MoviePath.startsWith("/generation/")) << read.MoviePath.toStdString();
        EXPECT_GE(read.MoviePath.mid(12).chopped(4).toInt(), 1);
    }
    // Each killed save may leave its unfinished file behind until a save completes.
    QProcess saver;
    saver.start(QStringLiteral(SETTINGS_SAVER_PATH), {path});
    ASSERT_TRUE(saver.waitForReadyRead(30000));
    saver.kill();
    saver.waitForFinished(30000);
    EXPECT_LE(QDir(dir.path()).entryList(QDir::Files).size(), 2)
        << QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString();
}

}  // namespace
}  // namespace lumora
