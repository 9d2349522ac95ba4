/*
 * Builds the about box's title and its HTML body from translated captions, the program's version
 * and licence constants, and the Qt and zlib versions reported at run time.
 */
#include "mainwindow/frame/AboutText.h"

#include "mainwindow/Caption.h"
#include "mainwindow/frame/WindowTitle.h"

#include "ProgramInfo.h"

#include <zlib.h>

namespace AboutText {

QString title()
{
    return Caption::tr("О программе");
}

QString text()
{
    // The application name is HTML-escaped because it goes into markup; the six arguments fill %1
    // to %6 in order.
    return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p><p>%4</p><p>Qt %5, zlib %6</p>")
        .arg(WindowTitle::applicationName().toHtmlEscaped(),
             Caption::tr("Версия %1").arg(QLatin1String(ProgramInfo::Version)),
             Caption::tr("Редактор списка каналов (.fdu) спутниковых ресиверов Zelbrin 7X0."),
             Caption::tr("Свободная программа: GNU General Public License версии 3 или более поздней (%1).")
                 .arg(QLatin1String(ProgramInfo::Licence)),
             QString::fromLatin1(qVersion()), QString::fromLatin1(zlibVersion()));
}

} // namespace AboutText
