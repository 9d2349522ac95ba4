#pragma once
#include <QObject>

class QMenu;
class QToolBar;
class QToolButton;

// The keyboard on the window's toolbar, as on a menu bar: each menu of the toolbar
// (and "?") gets an Alt mnemonic from its caption, F10 opens `firstMenu` (the first
// after the file commands), and Left and Right in an open menu go on to the menu
// beside it.
class ToolbarKeys : public QObject {
public:
    ToolbarKeys(QToolBar& toolbar, QMenu* firstMenu);
    // Puts the mnemonics into the captions as they now read (after a language change).
    void applyMnemonics();
    // The toolbar's menus in their order on the toolbar.
    QList<QMenu*> menus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu(int index);
    QToolButton* buttonOf(QMenu* menu) const;

    QToolBar& toolbar_;
    QMenu* firstMenu_;
};
