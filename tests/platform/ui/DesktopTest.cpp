#include "platform/ui/Desktop.h"

#include "tests/support/ui/Widgets.h"

#include <QApplication>

#include <gmock/gmock.h>

// The desktop draws the caption in bold, and beside it an icon and three buttons about a line of text wide each.
TEST(MessageBox, ABoxBeneathAShortTextHasRoomForItsWholeCaption)
{
    const QString name = "An installer's long name";
    const QString previous = QApplication::applicationName();
    QApplication::setApplicationName(name);
    const QString caption = "A caption that is longer than the text of the box";
    const std::pair<QString, QString> cases[] = {{"", name}, {caption, caption}};
    for (const auto& [given, shown] : cases) {
        WithModal([&] { ShowMessage(nullptr, {given, "Short.", BoxIcon::Stop}); },
                  [&](QWidget& box) {
                      QFont bold = box.font();
                      bold.setBold(true);
                      const QFontMetrics metrics(bold);
                      EXPECT_GE(box.width(), metrics.horizontalAdvance(shown) + 4 * metrics.height())
                          << given.toStdString();
                      Press(Qt::Key_Return);
                  });
    }
    QApplication::setApplicationName(previous);
}
