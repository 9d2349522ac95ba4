// The grids keep each text's layout per font: a text met again in another font,
// or after the store was dropped for its size, must measure and draw as new.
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

TEST(GridShapedTexts, EachFontMeasuresAndDrawsItsOwnAndTheStoreStaysBounded)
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
    // Far more texts than the store keeps: it starts again and still answers rightly.
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(shaped.width(plain, QString::number(i)), QFontMetricsF(plain).horizontalAdvance(QString::number(i)));
    EXPECT_EQ(shaped.width(bold, texts[0]), QFontMetricsF(bold).horizontalAdvance(texts[0]));
}

} // namespace
