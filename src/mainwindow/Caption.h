#pragma once
// The window's captions are written in Russian, the built-in language, and all
// share one translation context, so a live window can be switched to another
// language from the texts it shows (see WindowTranslation).

#include <QCoreApplication>

class Caption {
    Q_DECLARE_TR_FUNCTIONS(Caption)
};
