#pragma once
#include <QWidget>
#include <array>

class SpinEditItem;
namespace grid {
class DBCheckBoxEh;
class DBGridEh;
class DBLookupComboboxEh;
}

// The tab "ТВ Каналы" or "Радио Каналы": the number, sound mode and type of the
// current channel and its four flags above the channel grid. Both tabs show the
// one service table; only its filter tells them apart.
class ChannelPage : public QWidget {
    Q_OBJECT
public:
    struct Names {
        QString page, grid, spinEdit, soundMode, typCh, flagPrefix;
    };
    explicit ChannelPage(const Names& names, QWidget* parent = nullptr);

    grid::DBGridEh* grid;
    SpinEditItem* spinEdit;                   // " Номер канала"
    grid::DBLookupComboboxEh* soundMode;      // "Sound Mode "
    grid::DBLookupComboboxEh* typCh;          // "Typ Ch "
    std::array<grid::DBCheckBoxEh*, 4> flags; // "Ac3", "Skip", "Cas", "Lock"

    // Fields of the four flags, in the order of `flags`.
    static const std::array<QByteArray, 4>& flagFields();
};
