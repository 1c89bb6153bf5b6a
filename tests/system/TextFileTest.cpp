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
        // breaks at every place in the vectors of characters scanned at once
        {u"0123456789abcdef\r\n0123456\r89\n\nxyz0123456789abcdefgh\r"_qs,
         {"0123456789abcdef", "0123456", "89", "", "xyz0123456789abcdefgh"}},
        {u"\n0123456789abcde\n0123456789abcdef0123456789abcdef\n"_qs,
         {"", "0123456789abcde", "0123456789abcdef0123456789abcdef"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFile, MissingFileIsNullopt) {
    EXPECT_FALSE(ReadTextFileLines(QStringLiteral("/nonexistent/file.txt")).has_value());
    EXPECT_FALSE(TextFileBuffer().Read(QStringLiteral("/nonexistent/file.txt")).has_value());
    EXPECT_FALSE(ReadTextFileByLine(QStringLiteral("/nonexistent/file.txt"),
                                    [](QStringView) { ADD_FAILURE() << "a line of no file"; }));
}

// Line by line, an ASCII file handed out a piece at a time and any other decoded from its first
// byte beyond ASCII on, the lines are those of the whole file decoded and split; read whole, it is
// the file decoded. The large cases cross the pieces a file is read in (64 KiB).
TEST(TextFile, ReadsByLineAsDecodedAndSplit) {
    const QByteArray piece(64 * 1024 - 1, 'x');  // a line that ends at a piece's last byte
    QByteArray manyLines;
    for (int i = 0; i < 20'000; ++i) manyLines += "Line=" + QByteArray::number(i) + "\r\n";
    const QByteArray cases[] = {
        "",
        "\r\n",
        "[MAIN]\r\nTitle=A\r\n\r\nID=B",
        "a\rb\n\rc\r",
        "Title=Caf\xE9\r\nID=\x80\r\n",
        "Title=Caf\xC3\xA9\nID=x\n",
        "\xEF\xBB\xBF[Lumora Ini File]\r\n[MAIN]",
        "first\r\n\xC3\x28 broken\r\nlast",
        piece + "\r\nnext",            // CR LF split between two pieces
        piece + "\rnext\r",            // a lone CR at a piece's end
        piece + piece + piece + "\n",  // one line over several pieces
        manyLines,
        manyLines + "Title=Caf\xC3\xA9\r\nlast",             // UTF-8 after ASCII pieces
        manyLines + "Title=Caf\xE9\r\nID=\x80",              // Windows-1252 after them
        manyLines + "\xEF\xBB\xBFmark\r\n\xC3\xA9",          // a byte-order mark mid-file
        piece + "\n\xEF\xBB\xBFmark",                        // one that starts a piece
        manyLines.left(70'000) + "Caf\xC3\xA9" + manyLines,  // beyond ASCII within a line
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
        const std::string name = bytes.left(80).toStdString();
        EXPECT_EQ(lines, SplitTextLines(DecodeSystemText(bytes))) << name;
        EXPECT_EQ(ReadTextFileLines(path), lines) << name;
        EXPECT_EQ(buffer.Read(path), DecodeSystemText(bytes)) << name;
    }
}

}  // namespace
}  // namespace lumora
