/*
 * Lists the characters the receiver cannot show, each in double quotes and joined by commas; an
 * empty result means every character can be shown.
 */
#include "mainwindow/editing/ReceiverTextRule.h"

#include "fdu/ReceiverCharset.h"

#include <QStringList>

namespace ReceiverTextRule {

QString unshowableQuoted(const QString& text)
{
    QStringList quoted;
    for (const char32_t c : fdu::unshowableCharacters(text).toUcs4())
        quoted << QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
    return quoted.join(QStringLiteral(", "));
}

} // namespace ReceiverTextRule
