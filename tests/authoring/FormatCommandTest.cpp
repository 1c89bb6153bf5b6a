// "discwright --format" on the demo disc's description: the result reads in lumo-check to the
// same model as the original, and formatting it again changes nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <csignal>

#include "tests/support/TempDisc.h"

namespace lumora::test {
namespace {

// The status stays -1 when the program times out or does not exit normally, so no test can take
// that run for exit code 0.
struct ProcessRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// limit > 0: the program's files may grow to limit bytes, as on a disk that is nearly full.
ProcessRun Start(const QString& program, const QStringList& arguments, rlim_t limit = 0) {
    QProcess process;
    // The modifier runs in the child before the program starts, so only the formatter's files are
    // limited and the test's own files are not.
    if (limit > 0)
        process.setChildProcessModifier([limit] {
            // With SIGXFSZ ignored, a write past the limit fails with an error the program can
            // report, instead of the signal ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit lowered{};
            // Reading the limits first keeps the hard limit as it was; only the soft limit is
            // lowered.
            getrlimit(RLIMIT_FSIZE, &lowered);
            lowered.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &lowered);
        });
    process.start(program, arguments);
    ProcessRun run;
    // Each run gets one minute at most. A run that does not finish returns empty output.
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the demo disc, so that the formatted description finds the same files.
void CopyDemoDisc(const QString& to) {
    const QDir from(QStringLiteral(LUMORA_DEMO_DISC));
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The relative path is appended directly, so `to` must end with a separator. mkpath makes
        // each subfolder before the copy.
        const QString target = to + from.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

TEST(FormatCommand, DemoDiscRoundTrip) {
    const TempDisc tmp;
    CopyDemoDisc(tmp.folder());
    const QString original = tmp.path("LUMO.INI");
    const QString formatted = tmp.path("FORMATTED.INI");
    const QString again = tmp.path("AGAIN.INI");
    const QString discwright = QStringLiteral(DISCWRIGHT_PATH);

    // Formatting into a second file leaves the original in place, so lumo-check can read both.
    ASSERT_EQ(Start(discwright, {"--format", original, formatted}).status, 0);
    const ProcessRun before = Start(LUMO_CHECK_PATH, {"--json", original});
    const ProcessRun after = Start(LUMO_CHECK_PATH, {"--json", formatted});
    ASSERT_EQ(before.status, 0);
    ASSERT_EQ(after.status, 0);
    EXPECT_FALSE(before.out.isEmpty());
    EXPECT_EQ(after.out, before.out);
    // This checks one spot of the layout: the page comment aligned after the header, the key
    // indented by four, and the line ended with CRLF.
    EXPECT_TRUE(Bytes(formatted).contains("[PAGE=2]         ; main menu\r\n    BackgroundMode=1"));

    // Formatting the formatted file must give the same bytes, both into a new file and over itself
    // with a single argument.
    ASSERT_EQ(Start(discwright, {"--format", formatted, again}).status, 0);
    EXPECT_EQ(Bytes(again), Bytes(formatted));
    ASSERT_EQ(Start(discwright, {"--format", again}).status, 0);  // over itself
    EXPECT_EQ(Bytes(again), Bytes(formatted));
}

TEST(FormatCommand, WarnsWhenPicturesWouldMove) {
    const TempDisc tmp;
    const QString in = tmp.write(
        "in.ini", {"[Lumora Ini File]", "[PAGE=1]", "PictureFile=a.jpg", "[MENU]", "Directory=M"});
    const ProcessRun run =
        Start(QStringLiteral(DISCWRIGHT_PATH), {"--format", in, tmp.path("out.ini")});
    // This is only a warning: the exit code is 0 and the output is still written.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.contains("the player will look for these pictures in the menu folder"));
    EXPECT_TRUE(QFile::exists(tmp.path("out.ini")));
}

// On a disk that fills up, formatting fails with the reason and the file stays whole.
TEST(FormatCommand, AFailedWriteKeepsTheFile) {
    const TempDisc tmp;
    CopyDemoDisc(tmp.folder());
    const QString original = tmp.path("LUMO.INI");
    const QByteArray before = Bytes(original);
    // The in-place write is expected to fail under the 1024-byte cap, yet the original must keep
    // every byte. The formatter therefore must not cut it short before the new text is complete.
    const ProcessRun run = Start(QStringLiteral(DISCWRIGHT_PATH), {"--format", original}, 1024);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(original.toUtf8() + ": ")) << run.err.constData();
    EXPECT_EQ(Bytes(original), before);
}

// Lines outside the sections: refused, the first named, the file untouched.
TEST(FormatCommand, RefusesLinesItWouldMove) {
    const TempDisc tmp;
    const QString in = tmp.write("in.ini", {"[Lumora Ini File]", "[MIAN]", "Title=x"});
    const QByteArray before = Bytes(in);
    const ProcessRun run = Start(QStringLiteral(DISCWRIGHT_PATH), {"--format", in});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("line 2 stands outside the sections the player knows: \"[MIAN]\""))
        << run.err.constData();
    EXPECT_EQ(Bytes(in), before);
}

TEST(FormatCommand, ErrorsAndUsage) {
    const TempDisc tmp;
    const QString discwright = QStringLiteral(DISCWRIGHT_PATH);
    // The explicit length keeps the zero bytes, where a plain literal would end the data at the
    // first one.
    const QString video = tmp.writeBytes("movie.avi", QByteArray("RIFF\0\0\0\0AVI ", 12));
    EXPECT_EQ(Start(discwright, {"--format", video, tmp.path("out.ini")}).status, 1);
    EXPECT_FALSE(QFile::exists(tmp.path("out.ini")));
    EXPECT_EQ(Start(discwright, {"--format", tmp.path("none.ini")}).status, 1);
    // Exit code 64 is for a wrong number of arguments. A file that cannot be read, or is refused,
    // gives 1.
    EXPECT_EQ(Start(discwright, {"--format"}).status, 64);
    EXPECT_EQ(Start(discwright, {"--format", "a", "b", "c"}).status, 64);
}

}  // namespace
}  // namespace lumora::test
