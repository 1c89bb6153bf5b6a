#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/system/TextFile.h"

namespace lumora {
namespace {

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString expected;
};

TEST(TextFile, DecodesWindows1252OrUtf8) {
    const DecodeCase cases[] = {
        {"ascii", "plain text", u"plain text"_qs},
        {"cp1252 accents", "Caf\xE9 \x80 \x93quoted\x94",
         u"Caf\u00E9 \u20AC \u201Cquoted\u201D"_qs},
        {"utf8 accents", "Caf\xC3\xA9 \xE2\x82\xAC", u"Caf\u00E9 \u20AC"_qs},
        {"utf8 bom skipped", "\xEF\xBB\xBF[Lumora Ini File]", u"[Lumora Ini File]"_qs},
        {"bom with invalid rest still skipped", "\xEF\xBB\xBF{1}", u"{1}"_qs},
        {"broken utf8 is cp1252", "\xC3\x28", u"\u00C3("_qs},
        {"unassigned cp1252 byte", "\x81", u"\u0081"_qs},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeSystemText(c.bytes), c.expected) << c.name;
}

TEST(TextFile, Windows1252RoundTrip) {
    const QString text = u"Caf\u00E9 \u20AC \u2122 \u0178"_qs;
    EXPECT_EQ(DecodeSystemText(EncodeWindows1252(text)), text);
    EXPECT_EQ(EncodeWindows1252(u"\u4E2D"_qs), QByteArray("?"));
}

TEST(TextFile, SplitsAtEveryLineEnd) {
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {u"a\r\nb\r\n"_qs, {"a", "b"}},
        {u"a\nb"_qs, {"a", "b"}},
        {u"a\rb\r"_qs, {"a", "b"}},
        {u"a\r\n\r\nb"_qs, {"a", "", "b"}},
        {u"a\n\rb"_qs, {"a", "", "b"}},
        {u""_qs, {}},
        {u"\r\n"_qs, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFile, MissingFileIsNullopt) {
    EXPECT_FALSE(ReadTextFileLines(QStringLiteral("/nonexistent/file.txt")).has_value());
    EXPECT_FALSE(TextFileBuffer().Read(QStringLiteral("/nonexistent/file.txt")).has_value());
    EXPECT_FALSE(ReadTextFileByLine(QStringLiteral("/nonexistent/file.txt"),
                                    [](QStringView) { ADD_FAILURE() << "a line of no file"; }));
}

// Line by line, an ASCII file decoded one line at a time and any other decoded as a whole, the
// lines are those of the whole file decoded and split; read whole, it is the file decoded.
TEST(TextFile, ReadsByLineAsDecodedAndSplit) {
    const QByteArray cases[] = {
        "",
        "\r\n",
        "[MAIN]\r\nTitle=A\r\n\r\nID=B",
        "a\rb\n\rc\r",
        "Title=Caf\xE9\r\nID=\x80\r\n",
        "Title=Caf\xC3\xA9\nID=x\n",
        "\xEF\xBB\xBF[Lumora Ini File]\r\n[MAIN]",
        "first\r\n\xC3\x28 broken\r\nlast",
    };
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("text.ini"));
    TextFileBuffer buffer;  // read whole, each file after a longer or shorter one
    for (const QByteArray& bytes : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        QStringList lines;
        EXPECT_TRUE(
            ReadTextFileByLine(path, [&](QStringView line) { lines.append(line.toString()); }));
        EXPECT_EQ(lines, SplitTextLines(DecodeSystemText(bytes))) << bytes.toStdString();
        EXPECT_EQ(ReadTextFileLines(path), lines) << bytes.toStdString();
        EXPECT_EQ(buffer.Read(path), DecodeSystemText(bytes)) << bytes.toStdString();
    }
}

}  // namespace
}  // namespace lumora
