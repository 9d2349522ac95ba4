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

    // Dropped whole when it grows past this: a list scrolled from end to end must
    // not keep every value it ever showed.
    static constexpr int MaxTexts = 4096;
    QHash<QFont, QHash<QString, Shaped>> byFont_;
    int count_ = 0;
};

} // namespace grid
