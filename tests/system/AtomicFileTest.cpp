// Replacing a file safely: a write that cannot be completed leaves the old file byte for byte and
// no stray file beside it; links, permissions and closed folders are respected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/system/AtomicFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

using test::FileSizeLimit;
using test::TempDisc;

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file fails
// the comparison with kOld instead of stopping the test.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a temporary file left beside the target, even one
// named with a leading dot, makes the list differ from the single expected name.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

const QByteArray kOld = "[Lumora Ini File]\r\n[MAIN]\r\nTitle=old\r\n";
// kNew is 64 KiB, far above the 4096-byte limit set below, so a write of it under that limit can
// never complete; kOld is short enough to be written before the limit is set.
const QByteArray kNew = QByteArray(64 * 1024, 'n');

TEST(AtomicFile, AWriteCutShortLeavesTheOldFileAndNothingBesideIt) {
    // Both modes get the same cut-short write, and both must leave the old bytes and no extra
    // file.
    for (const WhenFolderIsClosed closed :
         {WhenFolderIsClosed::Fail, WhenFolderIsClosed::RewriteInPlace}) {
        const TempDisc tmp;
        const QString path = tmp.writeBytes("LUMO.INI", kOld);
        QString error;
        bool written = true;
        {
            // The limit lasts only for the braces, so the second write below runs without it and
            // shows the failure was caused by the limit alone.
            const FileSizeLimit limit(4096);
            written = WriteFileAtomically(path, kNew, error, closed);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Bytes(path), kOld);
        EXPECT_EQ(FilesIn(tmp.folder()), QStringList{"LUMO.INI"});
        EXPECT_TRUE(WriteFileAtomically(path, kNew, error, closed)) << "with room again it saves";
        EXPECT_EQ(Bytes(path), kNew);
    }
}

TEST(AtomicFile, ALinkIsFollowedAndKept) {
    const TempDisc tmp;
    const QString real = tmp.writeBytes("disc/LUMO.INI", kOld);
    const QString link = tmp.path("link.ini");
    // QFile::link makes a symbolic link, and the write then goes through the link.
    ASSERT_TRUE(QFile::link(real, link));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(link, "new", error)) << error.toStdString();
    // The link is still a link after the write, and only the file it points to holds the new
    // bytes.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Bytes(real), "new");
}

TEST(AtomicFile, TheFileKeepsItsPermissions) {
    const TempDisc tmp;
    const QString path = tmp.writeBytes("LUMO.INI", kOld);
    const QFileDevice::Permissions shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(path, shared);
    QString error;
    ASSERT_TRUE(WriteFileAtomically(path, "new", error));
    const QFileDevice::Permissions user =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // The user bits are masked out because QFileInfo reports them for the current user, not as
    // stored; owner and group bits must match exactly.
    EXPECT_EQ(QFileInfo(path).permissions() & ~user, shared);
}

TEST(AtomicFile, AFolderInPlaceOfTheFileIsAnError) {
    const TempDisc tmp;
    // A folder now sits where the file would go, and it must still be a folder after the refused
    // write.
    QDir().mkpath(tmp.path("LUMO.INI"));
    QString error;
    EXPECT_FALSE(WriteFileAtomically(tmp.path("LUMO.INI"), "new", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(tmp.path("LUMO.INI")).isDir());
}

// A folder that takes no new file (as root every folder takes one: run unprivileged).
TEST(AtomicFile, ReadOnlyFolderFailsOrRewritesInPlace) {
    // Root bypasses folder permissions, so the folder below would still accept a new file and the
    // test would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const TempDisc tmp;
    const QString path = tmp.writeBytes("disc/LUMO.INI", kOld);
    const QString folder = tmp.path("disc");
    // Read and search only: the file inside stays writable, but no new entry can be created in the
    // folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString failError, cutError, inPlaceError;
    const bool failed = WriteFileAtomically(path, kNew, failError, WhenFolderIsClosed::Fail);
    const QByteArray afterFail = Bytes(path);
    bool cut = true;
    {
        const FileSizeLimit limit(4096);
        cut = WriteFileAtomically(path, kNew, cutError, WhenFolderIsClosed::RewriteInPlace);
    }
    const QByteArray afterCut = Bytes(path);
    const bool inPlace =
        WriteFileAtomically(path, kNew, inPlaceError, WhenFolderIsClosed::RewriteInPlace);
    // Write permission is given back before any check runs, so the folder can be removed even when
    // an expectation fails.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(failed);
    // The Fail mode's error names the cause.
    EXPECT_TRUE(failError.contains("takes no new file")) << failError.toStdString();
    EXPECT_EQ(afterFail, kOld);
    EXPECT_FALSE(cut);
    EXPECT_FALSE(cutError.isEmpty());
    EXPECT_EQ(afterCut, kOld) << "a rewrite in place that fails puts the old contents back";
    EXPECT_TRUE(inPlace) << inPlaceError.toStdString();
    EXPECT_EQ(Bytes(path), kNew);
}

}  // namespace
}  // namespace lumora
