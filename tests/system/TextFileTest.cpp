#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace lumora
