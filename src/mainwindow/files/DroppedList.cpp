/*
 * Checks a drop's URLs and returns either the absolute path of one local .fdu file or the message
 * saying why the drop is refused.
 */
#include "mainwindow/files/DroppedList.h"

#include "mainwindow/Caption.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

DroppedList DroppedList::from(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return {{}, Caption::tr("Сюда можно бросить только файл списка каналов (.fdu) с этого компьютера.")};
    if (urls.size() > 1)
        return {{}, Caption::tr("Бросьте один файл .fdu: в окне открыт только один список каналов.")};
    const QFileInfo file(urls.first().toLocalFile());
    // The suffix test ignores case, so "Tv.FDU" is taken.
    if (!file.isFile() || file.suffix().compare(QLatin1String("fdu"), Qt::CaseInsensitive) != 0)
        return {{}, Caption::tr("«%1» — не файл списка каналов (.fdu).").arg(file.fileName())};
    return {file.absoluteFilePath(), {}};
}
