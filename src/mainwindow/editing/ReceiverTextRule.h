#pragma once
#include <QString>

// What the receiver can show is one rule (fdu::unshowableCharacters), shared by
// typing in a grid, "Найти и заменить" and the problems panel's check of names.
namespace ReceiverTextRule {
// The characters of `text` the receiver cannot show, quoted and joined ("\"€\", \"☺\"");
// empty when it shows them all.
QString unshowableQuoted(const QString& text);
} // namespace ReceiverTextRule
