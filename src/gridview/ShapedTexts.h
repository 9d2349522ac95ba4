#pragma once
// The widths and layouts of the texts the grids show, kept per font. A repaint or
// a column fit after an edit meets the same few hundred values again, and laying a
// text out (shaping it) is most of what drawing or measuring it costs. Each grid
// keeps its own; for the window's thread only.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace grid {

class ShapedTexts {
public:
    // What QFontMetricsF::horizontalAdvance gives, from the second time on without shaping.
    qreal width(const QFont& font, const QString& text);
    // Laid out once; drawn with QPainter::drawStaticText at the top left of its line.
    // Valid until the next call.
    const QStaticText& layout(const QFont& font, const QString& text);

private:
    struct Shaped {
        qreal width = -1; // not measured yet
        QStaticText layout;
        bool laidOut = false;
    };
    Shaped& entry(const QFont& font, const QString& text);

    // Two generations: texts go into the young one; when it is full it becomes the
    // old one and the one before is dropped, and a text found in the old one moves
    // back to the young. The texts on screen stay; a list scrolled from end to end
    // does not keep every value it ever showed.
    static constexpr int MaxTexts = 4096; // per generation
    using Generation = QHash<QFont, QHash<QString, Shaped>>;
    Generation young_;
    Generation old_;
    int youngCount_ = 0;
};

} // namespace grid
