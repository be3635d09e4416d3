#include "platform/ui/Color.h"

#include <gtest/gtest.h>

TEST(Color, AShadeThatMustChangeToBeReadKeepsItsHue)
{
    const struct {
        Color Ink;
        Color Ground;
        bool Kept;
    } cases[] = {
        {{160, 0, 0}, Black, false},   // dark red on black turns a lighter red
        {{0, 0, 128}, Black, false},   // navy on black turns a lighter blue
        {{255, 255, 0}, White, false}, // yellow on white turns olive
        {{255, 0, 0}, Black, true},    // red on black reads as it is
        {{0, 0, 255}, White, true},
    };
    for (const auto& [ink, ground, kept] : cases) {
        const Color shade = ShadeLegibleOn(ink, ground);
        SCOPED_TRACE(testing::Message() << int(ink.Red) << "," << int(ink.Green) << "," << int(ink.Blue));
        EXPECT_EQ(shade == ink, kept);
        EXPECT_NE(shade, IsLight(ground) ? Black : White);
        // The strongest channels stay the strongest.
        EXPECT_EQ(ink.Red >= ink.Blue, shade.Red >= shade.Blue);
        EXPECT_EQ(ink.Green >= ink.Blue, shade.Green >= shade.Blue);
        EXPECT_EQ(ink.Red >= ink.Green, shade.Red >= shade.Green);
    }
    EXPECT_NE(ShadeLegibleOn(Black, Black), Black);
}
