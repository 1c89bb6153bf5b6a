// Files named by a disc are read only when they are regular files of a sane size: a device, a
// FIFO, a folder, a link loop or a huge sparse file is refused at once, never read or waited on.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/system/RegularFile.h"
#include "platform/system/TextFile.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

// Ends the whole test program when a read blocks, rather than letting it hang.
class Deadline {
  public:
    explicit Deadline(unsigned seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
};

TEST(RegularFile, OnlyRegularFilesOfASaneSizeAreRead) {
    const test::TempDisc tmp;
    const QString text = tmp.writeBytes("LUMO.INI", "[Lumora Ini File]\r\n");
    const QString fifo = tmp.path("fifo.srt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = tmp.path("folder.srt");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString loop = tmp.path("loop.srt");
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString sparse = tmp.path("sparse.srt");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(4LL * 1024 * 1024 * 1024));  // 4 GB, no block written
    }
    const QString linkToZero = tmp.path("zero.srt");
    ASSERT_TRUE(QFile::link("/dev/zero", linkToZero));

    struct Case {
        const char* name;
        QString path;
        const char* reason;  // nullptr: read
    };
    const Case cases[] = {
        {"a text file", text, nullptr},
        {"a FIFO", fifo, "Not a regular file"},
        {"a device", "/dev/zero", "Not a regular file"},
        {"a link to a device", linkToZero, "Not a regular file"},
        {"a folder", folder, "Not a regular file"},
        {"a link loop", loop, "Too many levels of symbolic links"},
        {"a 4 GB sparse file", sparse, "File too large"},
        {"a missing file", tmp.path("none.srt"), "No such file or directory"},
    };
    const Deadline deadline(20);
    for (const Case& c : cases) {
        QString error;
        const std::optional<QByteArray> bytes = ReadRegularFile(c.path, kMaxTextFileBytes, &error);
        EXPECT_EQ(bytes.has_value(), c.reason == nullptr) << c.name;
        if (c.reason) {
            EXPECT_EQ(error, QString::fromLatin1(c.reason)) << c.name;
        }
        EXPECT_EQ(ReadTextFileLines(c.path).has_value(), c.reason == nullptr) << c.name;
    }
}

// Opening some devices acts on the machine (a watchdog starts, a tape rewinds): what is no regular
// file is refused before it is opened. inotify sees every open of the FIFO.
TEST(RegularFile, WhatIsNoRegularFileIsNeverOpened) {
    const test::TempDisc tmp;
    const QString fifo = tmp.path("fifo.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(fifo).constData(), IN_OPEN), 0);
    const Deadline deadline(20);
    QString error;
    EXPECT_FALSE(ReadRegularFile(fifo, kMaxTextFileBytes, &error));
    EXPECT_EQ(error, "Not a regular file");
    QFile file;
    EXPECT_FALSE(OpenRegularFile(file, fifo, kMaxTextFileBytes, &error));
    EXPECT_EQ(error, "Not a regular file");
    EXPECT_FALSE(file.isOpen());
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the FIFO was opened";
    ::close(watch);
}

TEST(RegularFile, OpensARegularFileForReadingInPieces) {
    const test::TempDisc tmp;
    const QString path = tmp.writeBytes("audio.mp3", "0123456789");
    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, path, 10));
    EXPECT_EQ(file.read(4), "0123");
    EXPECT_EQ(file.readAll(), "456789");
    QFile large;
    QString error;
    EXPECT_FALSE(OpenRegularFile(large, path, 9, &error));
    EXPECT_EQ(error, "File too large");
}

TEST(RegularFile, TheLimitCountsEveryByte) {
    const test::TempDisc tmp;
    const QString path = tmp.writeBytes("ten.txt", "0123456789");
    EXPECT_EQ(ReadRegularFile(path, 10), QByteArray("0123456789"));
    QString error;
    EXPECT_EQ(ReadRegularFile(path, 9, &error), std::nullopt);
    EXPECT_EQ(error, "File too large");
}

}  // namespace
}  // namespace lumora
