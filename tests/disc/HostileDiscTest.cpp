// Discs that strangers burnt: subtitle, picture and audio files that are devices, FIFOs, folders,
// link loops, huge sparse files or lie ten thousand folders deep; paths that leave the disc;
// descriptions that are no files at all or hold a hundred thousand pages. Each gives its message at
// once; no device or FIFO is read or waited on.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "platform/pictures/JpegPicture.h"
#include "player/engine/AudioCopier.h"
#include "tests/disc/DiscFixture.h"

namespace lumora::test {
namespace {

// Ends the whole test program, naming the case, when a case hangs rather than letting it wait for
// ever. The deadline is generous: every case takes a fraction of a second.
class Deadline {
  public:
    Deadline(const char* what, unsigned seconds = 20) {
        current_ = what;
        struct sigaction action {};
        action.sa_handler = [](int) {
            const char prefix[] = "\nhung: ";
            (void)!::write(STDERR_FILENO, prefix, sizeof prefix - 1);
            (void)!::write(STDERR_FILENO, current_, std::strlen(current_));
            (void)!::write(STDERR_FILENO, "\n", 1);
            ::_exit(1);
        };
        sigaction(SIGALRM, &action, nullptr);
        alarm(seconds);
    }
    ~Deadline() { alarm(0); }

  private:
    static inline const char* current_ = "";
};

QString SubtitleReport(const QString& path, const char* detail) {
    return "10 Unable to process Subtitle File!|" + path + "|Error: " + detail + "|Line Number: 0";
}

// depth nested folders "a" below root, made and removed through descriptors: their paths are far
// longer than any path the system opens.
class NestedFolders {
  public:
    NestedFolders(const QString& root, int depth) : root_(root), depth_(depth) {
        int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < depth_ && fd >= 0; ++i) {
            ::mkdirat(fd, "a", 0700);
            const int next = ::openat(fd, "a", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            if (fd >= 0) made_ = i + 1;
        }
        if (fd >= 0) ::close(::openat(fd, "x.sub", O_WRONLY | O_CREAT, 0600));
        if (fd >= 0) ::close(fd);
    }
    ~NestedFolders() {
        int fd = ::open(QFile::encodeName(root_).constData(), O_RDONLY | O_DIRECTORY);
        for (int i = 0; i < made_ && fd >= 0; ++i) {
            const int next = ::openat(fd, "a", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
        }
        if (fd >= 0) ::unlinkat(fd, "x.sub", 0);
        for (int i = 0; i < made_ && fd >= 0; ++i) {
            const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = parent;
            if (fd >= 0) ::unlinkat(fd, "a", AT_REMOVEDIR);
        }
        if (fd >= 0) ::close(fd);
    }
    int made() const { return made_; }

  private:
    QString root_;
    int depth_;
    int made_ = 0;
};

class HostileDisc : public DiscFixture {
  protected:
    // A description whose only subtitle file is file, in directory when one is given.
    bool LoadWithSubtitle(const QString& file, const QString& directory = {}) {
        QStringList lines = {"[MAIN]", "Title=Hostile", "ID=Hostile", "[SUBTITLES]"};
        if (!directory.isEmpty()) lines << "Directory=" + directory;
        return Load(lines + QStringList{"1=ENG English", "File=" + file});
    }

    // The hostile files every reader is tried on, made in the scratch folder.
    void MakeHostileFiles() {
        ASSERT_EQ(mkfifo(QFile::encodeName(tmp.path("fifo")).constData(), 0600), 0);
        ASSERT_TRUE(QDir().mkpath(tmp.path("folder")));
        ASSERT_TRUE(QFile::link(tmp.path("loop"), tmp.path("loop")));
        ASSERT_TRUE(QFile::link("/dev/zero", tmp.path("zero")));
        QFile sparse(tmp.path("sparse"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(4LL * 1024 * 1024 * 1024));  // 4 GB, no block written
    }
};

struct HostileFile {
    const char* Name;      // in the scratch folder, or absolute
    const char* Subtitle;  // the subtitle report's detail
    const char* Picture;   // the menu picture's reason
};

const HostileFile kHostileFiles[] = {
    {"fifo", "File not found", "Not a regular file"},
    {"folder", "File not found", "Not a regular file"},
    {"loop", "File not found", "File not found"},
    {"zero", "File not found", "Not a regular file"},
    {"/dev/zero", "File not found", "Not a regular file"},
    {"sparse", "General error (wrong format?)", "File too large"},
    // A file of the system that calls itself regular and cannot be read from its start.
    {"/proc/self/mem", "General error (wrong format?)", "Input/output error"},
};

QString HostilePath(const TempDisc& tmp, const char* name) {
    return name[0] == '/' ? QString::fromLatin1(name) : tmp.path(QString::fromLatin1(name));
}

TEST_F(HostileDisc, SubtitleFilesThatAreNoTextAreReportedAtOnce) {
    MakeHostileFiles();
    for (const HostileFile& c : kHostileFiles) {
        const Deadline deadline(c.Name);
        messages.texts.clear();
        // Subtitle errors never stop the disc; the player says which file and goes on.
        const bool absolute = c.Name[0] == '/';
        EXPECT_TRUE(LoadWithSubtitle(QString::fromLatin1(c.Name), absolute ? "" : tmp.folder()))
            << c.Name;
        ASSERT_FALSE(messages.texts.isEmpty()) << c.Name;
        EXPECT_EQ(messages.texts[0].toStdString(),
                  SubtitleReport(HostilePath(tmp, c.Name), c.Subtitle).toStdString());
        EXPECT_LE(disc->Tables[1].Count, 1) << c.Name;  // the lead cue alone
    }
}

TEST_F(HostileDisc, MenuPicturesThatAreNoPicturesAreRefusedWithTheirReason) {
    MakeHostileFiles();
    for (const HostileFile& c : kHostileFiles) {
        const Deadline deadline(c.Name);
        const JpegPicture picture = ReadJpegPictureFile(HostilePath(tmp, c.Name));
        EXPECT_TRUE(picture.Image.isNull()) << c.Name;
        EXPECT_EQ(picture.Error, QString::fromLatin1(c.Picture)) << c.Name;
    }
}

TEST_F(HostileDisc, AudioFilesThatAreNoFilesAreNeverCopied) {
    MakeHostileFiles();
    for (const HostileFile& c : kHostileFiles) {
        // The sparse file is a regular file of silence, copied like any audio file.
        if (QByteArray(c.Name) == "sparse") continue;
        const Deadline deadline(c.Name);
        const QString target = tmp.path("copies/" + QString::fromLatin1(c.Name).section('/', -1));
        EXPECT_EQ(CopyAudioFile(HostilePath(tmp, c.Name), target, {}), AudioCopyResult::Failed)
            << c.Name;
        EXPECT_FALSE(QFileInfo::exists(target)) << c.Name;
    }
}

// A disc's paths may leave its folder: discs on a hard disk share folders with "..", and
// descriptions (our own fixtures too) name absolute folders. Such paths are followed like any
// other; they only ever lead to reading, under the rules above, never to writing.
TEST_F(HostileDisc, PathsOutOfTheDiscAreFollowedOrReported) {
    const QString folder = tmp.path("disc");
    ASSERT_TRUE(QDir().mkpath(folder));
    tmp.write("outside.srt", {"1", "00:00:01,000 --> 00:00:02,000", "Outside", ""});
    struct Case {
        const char* What;
        QString Directory;
        QString File;
        QString Report;  // empty: read without a message
    };
    const Case cases[] = {
        {"'..' to a file", folder + "/", "../outside.srt", {}},
        {"'..' to nothing", folder + "/", "../../../../../../none.srt",
         SubtitleReport(folder + "/../../../../../../none.srt", "File not found")},
        {"a Windows '..'", folder + "/", "..\\outside.srt", {}},
        {"an absolute folder outside the disc", tmp.folder(), "outside.srt", {}},
        {"an absolute file outside the disc", {}, tmp.path("outside.srt"), {}},
    };
    for (const Case& c : cases) {
        const Deadline deadline(c.What);
        messages.texts.clear();
        const QString path = tmp.write(
            "disc/LUMO.INI", {"[Lumora Ini File]", "[MAIN]", "Title=Out", "ID=Out", "[SUBTITLES]",
                              "Directory=" + c.Directory, "1=ENG English", "File=" + c.File});
        EXPECT_TRUE(LoadDiscDescription(*disc, path, messages)) << c.What;
        if (c.Report.isEmpty()) {
            EXPECT_TRUE(messages.texts.isEmpty()) << c.What;
            EXPECT_EQ(disc->Tables[1].Count, 2) << c.What;  // the lead cue and "Outside"
        } else {
            ASSERT_FALSE(messages.texts.isEmpty()) << c.What;
            EXPECT_EQ(messages.texts[0], c.Report) << c.What;
        }
    }
}

TEST_F(HostileDisc, TenThousandNestedFoldersAreReportedAtOnce) {
    const NestedFolders nested(tmp.path(""), 10000);
    ASSERT_EQ(nested.made(), 10000);
    // The folders named in another letter case, so every level is looked for; the value is cut
    // at its longest, far above the bottom.
    const QString directory = QStringLiteral("A/").repeated(10000);
    const Deadline deadline("nested folders");
    EXPECT_TRUE(LoadWithSubtitle(QStringLiteral("x.sub"), directory));
    ASSERT_FALSE(messages.texts.isEmpty());
    EXPECT_TRUE(messages.texts[0].startsWith("10 Unable to process Subtitle File!|"));
    EXPECT_TRUE(messages.texts[0].endsWith("|Error: File not found|Line Number: 0"));
}

TEST_F(HostileDisc, AHundredThousandPagesStopAtTheFirstPageTooMany) {
    QStringList lines = {"[MAIN]", "Title=Pages", "ID=Pages", "[MENU]", "Directory=."};
    for (int page = 1; page <= 100000; ++page)
        lines << QStringLiteral("[PAGE=%1]").arg(page) << "Picture=p.jpg";
    const Deadline deadline("100 000 pages");
    EXPECT_FALSE(Load(lines));
    // Page 501 is written on line 2 + 5 + 2 * 500.
    EXPECT_EQ(messages.texts,
              QStringList{"12 Unable to process INI File!|Error: Page number 501|too large|"
                          "Line Number: 1007"});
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
    const QString folder = tmp.path("folder/LUMO.INI");
    QDir().mkpath(folder);
    const QString loop = tmp.path("loop/LUMO.INI");
    QDir().mkpath(tmp.path("loop"));
    QFile::link(loop, loop);
    struct Case {
        QString Path;
        QStringList Messages;
    };
    const Case cases[] = {
        // A FIFO is no description file: nothing is there to load.
        {fifo, {}},
        {sparse,
         {"12 Unable to process INI File!|Error: General parsing error|(probably "
          "illegal integer)|Line Number: 1"}},
        {folder, {}},
        {loop, {}},
    };
    for (const Case& c : cases) {
        const Deadline deadline("description");
        messages.texts.clear();
        EXPECT_FALSE(LoadDiscDescription(*disc, c.Path, messages)) << c.Path.toStdString();
        EXPECT_EQ(messages.texts, c.Messages) << c.Path.toStdString();
    }
}

}  // namespace
}  // namespace lumora::test
