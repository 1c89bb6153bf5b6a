// The characters a text box would turn into line breaks survive a pane unchanged.
#include <gtest/gtest.h>

#include "authoring/editor/PaneText.h"

namespace lumora {
namespace {

// Looks only for the four characters this test treats as breaking. Any of them left in a shown
// text would be changed by the text box, so every shown text is checked with this first.
bool HasBreakingCharacter(const QString& text) {
    for (const char16_t c : {u'\u2028', u'\u2029', u'\uFDD0', u'\uFDD1'})
        if (text.contains(QChar(c))) return true;
    return false;
}

TEST(PaneText, EveryTextComesBackAsItWas) {
    const QString texts[] = {
        QStringLiteral("Title=Two\u2028Lines"),
        QStringLiteral("Title=A\u2029B\n1=0 C\u00a0D"),
        QStringLiteral("Title=\uFDD0x\uFDD1"),
        // The preferred stand-ins are in the text already: others take their place.
        QStringLiteral("Title=\u2424 \u204B \u2402 \u2403 and \u2028 \u2029 \uFDD0 \uFDD1"),
        QStringLiteral("Title=\uE000\uE001\u2424\u2028"),
        QString(),
    };
    for (const QString& text : texts) {
        // The set depends on the text, so FromPaneText must get the same set ToPaneText used.
        const PaneStandIns standIns = ChooseStandIns(text);
        const QString shown = ToPaneText(text, standIns);
        EXPECT_FALSE(HasBreakingCharacter(shown)) << shown.toStdString();
        EXPECT_EQ(FromPaneText(shown, standIns), text) << text.toStdString();
    }
}

TEST(PaneText, StandInsAreDistinctAndVisibleWhereTheyCanBe) {
    const PaneStandIns plain = ChooseStandIns(QStringLiteral("Title=x"));
    EXPECT_EQ(ToPaneText(QStringLiteral("a\u2028b"), plain), QStringLiteral("a\u2424b"));
    const PaneStandIns crowded = ChooseStandIns(QStringLiteral("\u2424\uE000"));
    EXPECT_EQ(crowded[0].Shown, u'\uE001');
    for (size_t i = 0; i < crowded.size(); ++i)
        for (size_t j = i + 1; j < crowded.size(); ++j)
            EXPECT_NE(crowded[i].Shown, crowded[j].Shown);
}

}  // namespace
}  // namespace lumora
