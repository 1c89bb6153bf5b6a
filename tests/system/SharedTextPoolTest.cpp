// Texts share a few blocks, yet each behaves as a QString of its own: equal to what was
// added, ended by '\0', unchanged by writes to its neighbours, and alive after its pool.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/SharedTextPool.h"

namespace lumora {
namespace {

TEST(SharedTextPool, TextsEqualWhatWasAddedAndEndInANul) {
    const QString longText(100'000, u'x');  // more than a block holds
    const std::vector<QString> added = {QStringLiteral("Line 1|second line"), QString(),
                                        QStringLiteral("\u00e9t\u00e9"), longText,
                                        QStringLiteral("after the long one")};
    std::vector<QString> texts;
    {
        SharedTextPool pool;
        for (const QString& text : added) texts.push_back(pool.Add(text));
    }  // the pool is gone; its texts stay
    ASSERT_EQ(texts.size(), added.size());
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(texts[i], added[i]) << i;
        EXPECT_EQ(texts[i].utf16()[texts[i].size()], u'\0') << i;
    }
    EXPECT_TRUE(texts[1].isEmpty());
}

TEST(SharedTextPool, WritingToATextLeavesItsNeighboursAlone) {
    SharedTextPool pool;
    QString first = pool.Add(u"one");
    const QString second = pool.Add(u"two");
    first.append(QStringLiteral(" and more"));
    first[0] = u'O';
    EXPECT_EQ(first, QStringLiteral("One and more"));
    EXPECT_EQ(second, QStringLiteral("two"));
    EXPECT_EQ(pool.Add(u"three"), QStringLiteral("three"));
}

TEST(SharedTextPool, TheLastTextOfABlockMayGrowInPlace) {
    std::optional<QString> kept;
    {
        SharedTextPool pool;
        const QString other = pool.Add(u"other");
        kept = pool.Add(u"kept");
    }
    kept->append(QString(70'000, u'y'));  // the only holder of its block now
    EXPECT_TRUE(kept->startsWith(QStringLiteral("kepty")));
    EXPECT_EQ(kept->size(), 70'004);
}

}  // namespace
}  // namespace lumora
