#include "mainwindow/platform/MimeAppsList.h"

#include <QList>

namespace platform::MimeAppsList {

QByteArray withDefault(const QByteArray& contents, const QByteArray& mimeType, const QByteArray& desktopId)
{
    static const QByteArray Section = "[Default Applications]";
    const QByteArray entry = mimeType + '=' + desktopId;
    QList<QByteArray> lines = contents.split('\n');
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
        if (inSection && line.startsWith(mimeType) && line.mid(mimeType.size()).trimmed().startsWith('=')) {
            lines[i] = entry;
            return lines.join('\n') + '\n';
        }
    }
    if (sectionAt >= 0) {
        lines.insert(sectionAt + 1, entry);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(Section);
        lines.append(entry);
    }
    return lines.join('\n') + '\n';
}

} // namespace platform::MimeAppsList
