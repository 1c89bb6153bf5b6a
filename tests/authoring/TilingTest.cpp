// Window > Tile shares the frame's client area out among its windows without gaps or overlaps.
#include <gtest/gtest.h>

#include "authoring/shell/Tiling.h"

namespace lumora {
namespace {

TEST(Tiling, EqualSharesWithoutGaps) {
    const QRect area(0, 0, 1000, 701);
    EXPECT_EQ(
        TilePlaces(3, area, true),
        (QList<QRect>{QRect(0, 0, 333, 701), QRect(333, 0, 333, 701), QRect(666, 0, 334, 701)}));
    EXPECT_EQ(TilePlaces(2, area, false),
              (QList<QRect>{QRect(0, 0, 1000, 350), QRect(0, 350, 1000, 351)}));
    EXPECT_EQ(TilePlaces(1, area, true), QList<QRect>{area});
    EXPECT_TRUE(TilePlaces(0, area, true).isEmpty());
}

}  // namespace
}  // namespace lumora
