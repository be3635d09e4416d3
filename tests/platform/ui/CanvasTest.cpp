/*
 * Draws text and shapes and checks where they land. Text goes to a recording canvas that keeps
 * each string with its cell and clip, so breaking and clipping are checked without pixels. Shapes
 * go through a real painter into a tiny image that is read back as rows of characters.
 */
#include "platform/ui/PainterCanvas.h"
#include "tests/support/ui/RecordingCanvas.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Canvas, TextBreaksAtBlanksAndLineEnds)
{
    const Font font("Times New Roman", 16);
    // Exactly as wide as "one two", so a third word has to wrap.
    const TRect area = {0, 0, font.TextWidth("one two"), 1000};
    const struct {
        const char* Text;
        bool WordWrap;
        std::vector<std::string> Lines;
        int LineCount;
    } cases[] = {
        {"one two three  R&D", true, {"one two", "three", "R&D"}, 3},
        {"a incomprehensibilities b", true, {"a", "incomprehensibilities", "b"}, 3},
        {"one\r\n\r\ntwo\tx", true, {"one", "two x"}, 3},
        {"one two three\nfour", false, {"one two three", "four"}, 2},
        {"", true, {}, 1},
    };
    for (const auto& [text, wordWrap, lines, lineCount] : cases) {
        RecordingCanvas canvas;
        // The height counts lines, not strings: an empty line, or an empty text, takes 16 although
        // nothing is drawn. A word wider than the area stays whole on its own line.
        EXPECT_EQ(canvas.DrawText(text, area, font, Black, {.WordWrap = wordWrap}), lineCount * 16) << text;
        EXPECT_EQ(canvas.Strings(), lines);
    }
}

TEST(Canvas, TextIsClippedToItsArea)
{
    const Font font("Times New Roman", 16);
    // The area is 20 high and lines are 16: the first fits, the second runs from 26 to 42 and is
    // cut at 30, and the third would start at 42 and is left out.
    const TRect area = {10, 10, 110, 30};
    RecordingCanvas canvas;

    canvas.DrawText("whole\ncut\nunseen", area, font, Black, {Align::Right});

    ASSERT_THAT(canvas.Strings(), ElementsAre("whole", "cut"));
    EXPECT_EQ(canvas.Find("whole").Cell.Right, 110);
    EXPECT_EQ(canvas.Find("whole").Clip, std::nullopt);
    EXPECT_EQ(canvas.Find("cut").Clip, area);

    canvas.DrawText("far too long to be centred here", area, font, Black, {Align::Center});
    // Centring a text wider than the area would start it left of 10, so it is held at the left
    // edge.
    EXPECT_EQ(canvas.Texts.back().Cell.Left, 11);
}

TEST(PainterCanvas, RectanglesLeaveOutTheirFarEdgesAndLinesTheirLastPoint)
{
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter, {0, 0, 6, 5});

    canvas.DrawRectangle({0, 0, 4, 3}, {Black}, White);
    canvas.DrawLine({5, 0}, {5, 2}, {Black});
    // Drawn from right to left, it fills columns 4, 3 and 2. The point left out is the end, not
    // the rightmost.
    canvas.DrawLine({4, 4}, {1, 4}, {Black});

    std::vector<std::string> rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows[y] += image.pixelColor(x, y) == Qt::black ? '#' : '.';
    }
    EXPECT_THAT(rows, ElementsAre("####.#", "#..#.#", "####..", "......", "..###."));
}
