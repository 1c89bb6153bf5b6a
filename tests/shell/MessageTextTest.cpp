#include <gtest/gtest.h>

#include "player/dialogs/MessageText.h"

namespace lumora {
namespace {

TEST(MessageText, SizeAndLines) {
    struct Case {
        const char* message;
        int size;
        const char* text;
    };
    const Case cases[] = {
        {"12 Unable to process INI File!|Error: Unknown Section|Line Number: 4", 12,
         "Unable to process INI File!\nError: Unknown Section\nLine Number: 4"},
        {"14 Movie load|will continue", 14, "Movie load\nwill continue"},
        {"Insert CD 2|please", 12, "Insert CD 2\nplease"},  // first word not a number
        {"Welcome", 12, "Welcome"},                         // no blank at all
        {"40", 12, "40"},
        {"0 zero size", 12, "0 zero size"},  // no usable size: shown whole
        {"-5 minus", 12, "-5 minus"},
        {"9 a\r\nb|c", 9, "a\nb\nc"},  // CR LF breaks lines too
        {"20 ", 20, ""},
    };
    for (const Case& c : cases) {
        const MessageText parsed = ParseMessageText(QString::fromUtf8(c.message));
        EXPECT_EQ(parsed.PointSize, c.size) << c.message;
        EXPECT_EQ(parsed.Text, QString::fromUtf8(c.text)) << c.message;
    }
}

// A message keeps its size where it fits the popup and is set smaller, never cut, where not.
TEST(MessageText, TheTypeSizeFitsThePopup) {
    // A text 10 pixels wide and 2 high per point.
    const auto measure = [](int size) { return QSize(size * 10, size * 2); };
    struct Case {
        int wanted;
        QSize room;
        int fitted;
    };
    const Case cases[] = {
        {12, QSize(100, 30), 10},                  // 12 and 11 are too wide
        {8, QSize(100, 30), 8},                    // fits as asked
        {3, QSize(100, 30), 3},                    // a small size asked for stays small
        {12, QSize(10, 1), kSmallestMessageSize},  // nothing fits: the smallest size
        {200, QSize(266, 126), 26},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingMessageSize(c.wanted, c.room, measure), c.fitted) << c.wanted;
}

TEST(MessageText, PlacedAtThePointerAndKeptOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize size(282, 142);
    struct Case {
        QPoint pointer;
        QPoint expected;
    };
    const Case cases[] = {
        {{640, 512}, {499, 441}},    // centred on the pointer
        {{0, 0}, {0, 0}},            // top left corner
        {{1279, 1023}, {998, 882}},  // bottom right corner
        {{1279, 0}, {998, 0}},      {{5, 1020}, {0, 882}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceMessagePopup(c.pointer, size, screen), c.expected) << c.pointer.x();
    // A second screen to the right keeps the popup on that screen.
    EXPECT_EQ(PlaceMessagePopup({1290, 5}, size, QRect(1280, 0, 800, 600)), QPoint(1280, 0));
}

}  // namespace
}  // namespace lumora
