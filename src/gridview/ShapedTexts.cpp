/*
 * Caches text widths and QStaticText layouts per font and text in two QHash generations. entry()
 * finds or creates a slot in the young generation. When the young one holds MaxTexts entries it
 * replaces the old one, and a text found in the old one moves back to the young. width() and
 * layout() each fill their half of the slot lazily.
 */
#include "gridview/ShapedTexts.h"

#include <QFontMetricsF>

namespace grid {

ShapedTexts::Shaped& ShapedTexts::entry(const QFont& font, const QString& text)
{
    if (auto texts = young_.find(font); texts != young_.end())
        if (auto found = texts->find(text); found != texts->end())
            return *found;
    // A text found only in the old generation brings its measured width and layout along rather
    // than being shaped again.
    Shaped kept;
    if (auto texts = old_.find(font); texts != old_.end())
        if (auto found = texts->find(text); found != texts->end())
            kept = std::move(*found);
    // Promotion counts as a new young entry: once 4096 have gone in, the young hash becomes the
    // old one and the previous old one is dropped.
    if (youngCount_ >= MaxTexts) {
        old_ = std::move(young_);
        young_.clear();
        youngCount_ = 0;
    }
    ++youngCount_;
    // Rotating before inserting keeps the returned reference in the young hash; later insertions
    // may invalidate it.
    return young_[font][text] = std::move(kept);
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
