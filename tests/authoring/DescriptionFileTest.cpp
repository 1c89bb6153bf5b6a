// Descriptions on disk: what a save writes, that it reads back whole, and that a failed save
// leaves the old file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>

#include "authoring/editor/DescriptionFile.h"
#include "platform/system/TextFile.h"
#include "tests/support/TempDisc.h"

namespace lumora {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PaneTexts SomePanes(const QString& title) {
    PaneTexts panes;
    panes[0] = QStringLiteral("Title=") + title;
    panes[kPagesPane] = QStringLiteral("[PAGE=1]\n    BackgroundMode=1");
    return panes;
}

TEST(DescriptionFile, EveryTextReadsBackAsWritten) {
    const test::TempDisc tmp;
    // Windows-1252 text, text that would read as UTF-8 if written in Windows-1252, and text
    // outside Windows-1252.
    for (const QString& title : {QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("\u00c3\u00a9"),
                                 QStringLiteral("\u0150r\u00fclt \u65e5")}) {
        const QString path = tmp.path("x.ini");
        QString error;
        ASSERT_TRUE(WriteDescriptionPanes(path, SomePanes(title), error)) << error.toStdString();
        EXPECT_EQ(ReadDescriptionPanes(path, error), SomePanes(title)) << title.toStdString();
    }
    QString error;
    ASSERT_TRUE(WriteDescriptionPanes(tmp.path("a.ini"), SomePanes("Caf\u00e9"), error));
    EXPECT_EQ(
        Bytes(tmp.path("a.ini")),
        "[Lumora Ini File]\r\n[MAIN]\r\nTitle=Caf\xe9\r\n[PAGE=1]\r\n    BackgroundMode=1\r\n");
}

TEST(DescriptionFile, AFailedSaveIsReported) {
    const test::TempDisc tmp;
    QString error;
    EXPECT_FALSE(WriteDescriptionPanes(tmp.path("missing/x.ini"), SomePanes("t"), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadDescriptionPanes(tmp.path("missing/x.ini"), error), std::nullopt);
}

TEST(DescriptionFile, AVideoIsNoDescription) {
    const test::TempDisc tmp;
    const QString video = tmp.writeBytes("movie.avi", QByteArray("RIFF\x10\0\0\0AVI LIST", 16));
    QString error;
    EXPECT_EQ(ReadDescriptionPanes(video, error), std::nullopt);
    EXPECT_EQ(error, "This is not a text file.");
    EXPECT_FALSE(FormatDescriptionFile(video, QString(), error));
    EXPECT_EQ(Bytes(video), QByteArray("RIFF\x10\0\0\0AVI LIST", 16));
}

TEST(DescriptionFile, FormatWritesTheNormalisedText) {
    const test::TempDisc tmp;
    const QString in =
        tmp.writeBytes("in.ini", "[Lumora Ini File]\n[page=1]\nVideoLoop=0\n[main]\nTitle=T\n");
    QString error;
    ASSERT_TRUE(FormatDescriptionFile(in, tmp.path("out.ini"), error));
    EXPECT_EQ(Bytes(tmp.path("out.ini")),
              "[Lumora Ini File]\r\n[MAIN]\r\nTitle=T\r\n[page=1]\r\n    VideoLoop=0\r\n");
    ASSERT_TRUE(FormatDescriptionFile(in, QString(), error));
    EXPECT_EQ(Bytes(in), Bytes(tmp.path("out.ini")));
}

TEST(DescriptionFile, ReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const test::TempDisc tmp;
    const QString path =
        tmp.writeBytes("disc/LUMO.INI", "[Lumora Ini File]\r\n[MAIN]\r\nTitle=old\r\n");
    const QByteArray before = Bytes(path);
    const QString folder = tmp.path("disc");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool saved = WriteDescriptionPanes(path, SomePanes("new"), error);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes(path), before);
}

}  // namespace
}  // namespace lumora
