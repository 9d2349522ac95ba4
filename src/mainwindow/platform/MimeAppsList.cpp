/*
 * Reads and edits mimeapps.list text as plain lines and looks only at entries inside [Default
 * Applications] sections. defaultsOf returns the ids of the first matching entry. withDefault
 * replaces the first matching entry or adds a new one, and leaves every other line untouched.
 */
#include "mainwindow/platform/MimeAppsList.h"

#include <QList>

namespace platform::MimeAppsList {
namespace {
const QByteArray Section = "[Default Applications]";

// Whether `line` is the entry of `mimeType`; `value` gets what follows its "=".
bool isEntryOf(const QByteArray& line, const QByteArray& mimeType, QByteArray* value = nullptr)
{
    // "text/plain = a.desktop" matches, but "text/plainx=b" does not, because what follows the
    // type must start with "=".
    if (!line.startsWith(mimeType))
        return false;
    const QByteArray rest = line.mid(mimeType.size()).trimmed();
    if (!rest.startsWith('='))
        return false;
    if (value)
        *value = rest.mid(1).trimmed();
    return true;
}
} // namespace

QList<QByteArray> defaultsOf(const QByteArray& contents, const QByteArray& mimeType)
{
    bool inSection = false;
    QByteArray value;
    for (const QByteArray& raw : contents.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inSection = line == Section;
        else if (inSection && isEntryOf(line, mimeType, &value))
            break;
    }
    QList<QByteArray> ids;
    // Empty pieces are skipped: "a.desktop;;b.desktop;" gives a.desktop and b.desktop.
    for (const QByteArray& id : value.split(';'))
        if (!id.trimmed().isEmpty())
            ids << id.trimmed();
    return ids;
}

QByteArray withDefault(const QByteArray& contents, const QByteArray& mimeType, const QByteArray& desktopId)
{
    const QByteArray entry = mimeType + '=' + desktopId;
    QList<QByteArray> lines = contents.split('\n');
    // Dropping the piece after a final newline keeps the join from adding a blank line; the result
    // always ends with exactly one newline.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    qsizetype sectionAt = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            inSection = line == Section;
            if (inSection && sectionAt < 0)
                sectionAt = i;
            continue;
        }
        if (inSection && isEntryOf(line, mimeType)) {
            // The whole line is replaced, including any indentation it had.
            lines[i] = entry;
            return lines.join('\n') + '\n';
        }
    }
    if (sectionAt >= 0) {
        // The new entry goes right after the first section header found.
        lines.insert(sectionAt + 1, entry);
    } else {
        // A blank line separates a new section from the content before it.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(Section);
        lines.append(entry);
    }
    return lines.join('\n') + '\n';
}

} // namespace platform::MimeAppsList
