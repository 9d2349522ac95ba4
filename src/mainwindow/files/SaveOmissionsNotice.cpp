// WindowFiles: a save that leaves part of the list out of the file (timers whose
// channel is not in the list) asks before it writes, once for what it leaves out.
#include "mainwindow/files/WindowFiles.h"

#include "mainwindow/Caption.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/WindowDialogs.h"

#include "fdu/SaveOmissions.h"

#include <QStringList>

bool WindowFiles::confirmSaveLeavingOut()
{
    const std::vector<int> timers = fdu::timersWithoutChannel(dm_);
    if (timers.empty() || timers == leftOutConfirmed_)
        return true;
    QStringList places;
    for (const int place : timers)
        places << QString::number(place);
    const QString text = Caption::tr("%n таймеров без канала из списка не попадут в файл (№ %1). Записать?", nullptr,
                                     int(timers.size()))
                             .arg(places.join(QStringLiteral(", ")));
    if (!env_.dialogs->askSaveOverDamaged(window_, text))
        return false;
    leftOutConfirmed_ = timers;
    return true;
}
