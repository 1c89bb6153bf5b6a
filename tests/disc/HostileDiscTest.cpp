// Discs that strangers burnt: subtitle files that are devices, FIFOs, folders, link loops or huge
// sparse files, and descriptions that are no files at all. Each gives its message at once; none
// is read or waited on.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/disc/DiscFixture.h"

namespace lumora::test {
namespace {

// Ends the whole test program when a load hangs, rather than letting it wait for ever.
class Deadline {
  public:
    explicit Deadline(unsigned seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
};

class HostileDisc : public DiscFixture {
  protected:
    // A description whose only subtitle file is file.
    bool LoadWithSubtitle(const QString& file) {
        return Load({"[MAIN]", "Title=Hostile", "ID=Hostile", "[SUBTITLES]",
                     "Directory=" + tmp.folder(), "1=ENG English", "File=" + file});
    }
};

TEST_F(HostileDisc, SubtitleFilesThatAreNoTextAreReportedAtOnce) {
    ASSERT_EQ(mkfifo(QFile::encodeName(tmp.path("fifo.sub")).constData(), 0600), 0);
    QDir().mkpath(tmp.path("folder.sub"));
    QFile::link(tmp.path("loop.sub"), tmp.path("loop.sub"));
    QFile::link("/dev/zero", tmp.path("zero.sub"));
    {
        QFile sparse(tmp.path("sparse.sub"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(4LL * 1024 * 1024 * 1024));
    }
    const Deadline deadline(20);
    for (const char* file :
         {"fifo.sub", "folder.sub", "loop.sub", "zero.sub", "/dev/zero", "sparse.sub"}) {
        messages.texts.clear();
        // Subtitle errors never stop the disc; the player says which file and goes on.
        EXPECT_TRUE(LoadWithSubtitle(QString::fromLatin1(file))) << file;
        ASSERT_FALSE(messages.texts.isEmpty()) << file;
        EXPECT_TRUE(messages.texts[0].startsWith("10 Unable to process Subtitle File!|"))
            << messages.texts[0].toStdString();
        EXPECT_LE(disc->Tables[1].Count, 1) << file;  // the lead cue alone
    }
}

TEST_F(HostileDisc, DescriptionsThatAreNoTextAreRefusedAtOnce) {
    const QString fifo = tmp.path("fifo/LUMO.INI");
    QDir().mkpath(tmp.path("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString sparse = tmp.path("sparse/LUMO.INI");
    QDir().mkpath(tmp.path("sparse"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("[Lumora Ini File]\r\n") > 0);
        ASSERT_TRUE(file.resize(4LL * 1024 * 1024 * 1024));
    }
    const Deadline deadline(20);
    for (const QString& path : {fifo, sparse}) {
        messages.texts.clear();
        EXPECT_FALSE(LoadDiscDescription(*disc, path, messages)) << path.toStdString();
        EXPECT_LE(messages.texts.size(), 1) << path.toStdString();
    }
}

}  // namespace
}  // namespace lumora::test
