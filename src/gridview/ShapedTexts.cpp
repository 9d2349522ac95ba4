#include "gridview/ShapedTexts.h"

#include <QFontMetricsF>

namespace grid {

ShapedTexts::Shaped& ShapedTexts::entry(const QFont& font, const QString& text)
{
    QHash<QString, Shaped>& texts = byFont_[font];
    auto found = texts.find(text);
    if (found != texts.end())
        return *found;
    if (count_ >= MaxTexts) {
        byFont_.clear();
        count_ = 0;
        return byFont_[font][text];
    }
    ++count_;
    return texts[text];
}

qreal ShapedTexts::width(const QFont& font, const QString& text)
{
    Shaped& shaped = entry(font, text);
    if (shaped.width < 0)
        shaped.width = QFontMetricsF(font).horizontalAdvance(text);
    return shaped.width;
}

const QStaticText& ShapedTexts::layout(const QFont& font, const QString& text)
{
    Shaped& shaped = entry(font, text);
    if (!shaped.laidOut) {
        shaped.layout.setText(text);
        shaped.layout.setTextFormat(Qt::PlainText);
        shaped.layout.prepare(QTransform(), font);
        shaped.laidOut = true;
    }
    return shaped.layout;
}

} // namespace grid
