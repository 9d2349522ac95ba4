// The grids keep each text's layout per font: a text met again in another font,
// or after the store has turned over for its size, must measure and draw as new.
#include "GuiApp.h"

#include "gridview/ShapedTexts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage drawn(const QFont& font, const QStaticText& text)
{
    QImage image(QSize(200, 40), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawStaticText(QPointF(2, 2), text);
    return image;
}

QImage drawnDirectly(const QFont& font, const QString& text)
{
    QImage image(QSize(200, 40), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(2, 2 + QFontMetricsF(font).ascent()), text);
    return image;
}

TEST(GridShapedTexts, EachFontMeasuresAndDrawsItsOwnAlsoAfterTheStoreTurnsOver)
{
    ensureApp();
    QFont plain;
    QFont bold = plain;
    bold.setBold(true);
    QFont large = plain;
    large.setPointSizeF(plain.pointSizeF() * 2);
    const QString texts[] = {QStringLiteral("Das Erste HD"), QStringLiteral("11494"), QStringLiteral("Россия 1"),
                             QStringLiteral("")};
    grid::ShapedTexts shaped;
    // Twice round: the second time every answer comes from the store.
    for (int round = 0; round < 2; ++round)
        for (const QFont& font : {plain, bold, large})
            for (const QString& text : texts) {
                EXPECT_EQ(shaped.width(font, text), QFontMetricsF(font).horizontalAdvance(text))
                    << text.toStdString() << " round " << round;
                EXPECT_EQ(drawn(font, shaped.layout(font, text)), drawnDirectly(font, text))
                    << text.toStdString() << " round " << round;
            }
    // More texts than one generation holds: a text met before the store turned over
    // comes back from the older generation, one from two turns ago is shaped anew,
    // and both still measure and draw as they should.
    const auto numbers = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            ASSERT_EQ(shaped.width(plain, QString::number(i)),
                      QFontMetricsF(plain).horizontalAdvance(QString::number(i)));
    };
    numbers(0, 5000);
    for (const QString& text : {QStringLiteral("4999"), QStringLiteral("10"), texts[0]}) {
        EXPECT_EQ(shaped.width(bold, text), QFontMetricsF(bold).horizontalAdvance(text)) << text.toStdString();
        EXPECT_EQ(drawn(bold, shaped.layout(bold, text)), drawnDirectly(bold, text)) << text.toStdString();
        EXPECT_EQ(drawn(plain, shaped.layout(plain, text)), drawnDirectly(plain, text)) << text.toStdString();
    }
    numbers(5000, 15000);
    EXPECT_EQ(drawn(plain, shaped.layout(plain, QStringLiteral("10"))), drawnDirectly(plain, QStringLiteral("10")));
}

} // namespace
