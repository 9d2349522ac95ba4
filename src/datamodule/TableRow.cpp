#include "TableRow.h"

namespace dm {

QByteArray TableRow::textAt(int slot) const
{
    if (!isSet(slot))
        return {};
    const quint64 packed = quint64(cells[slot]);
    const qsizetype offset = qsizetype(packed >> 32);
    const qsizetype length = qsizetype(packed & 0xffffffffu);
    if (offset + length > text.size())
        return {};
    return text.mid(offset, length);
}

void TableRow::setText(int slot, const QByteArray& value, const std::vector<int>& textSlots)
{
    QByteArray pool;
    std::vector<std::pair<int, QByteArray>> values;
    values.reserve(textSlots.size());
    for (int s : textSlots) {
        if (s == slot)
            values.emplace_back(s, value);
        else if (isSet(s))
            values.emplace_back(s, textAt(s));
    }
    qsizetype total = 0;
    for (const auto& v : values)
        total += v.second.size();
    pool.reserve(total);
    for (const auto& [s, bytes] : values) {
        cells[s] = qint64((quint64(pool.size()) << 32) | quint64(bytes.size()));
        pool.append(bytes);
        markSet(s);
    }
    pool.squeeze();
    text = pool;
}

} // namespace dm
