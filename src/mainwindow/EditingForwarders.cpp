// TfrmMain: the editing handlers, forwarded to the editing part by kind.
#include "mainwindow/TfrmMain.h"

#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/FavouriteCommands.h"
#include "mainwindow/editing/RowCommands.h"
#include "mainwindow/editing/TimerCommands.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/find/FindFilter.h"

// Row commands (add, delete, Clear LNB, typed and dragged moves) each go unchanged to
// editing_->rows(), with the same arguments.
void TfrmMain::TBXItem16Click()
{
    editing_->rows().TBXItem16Click();
}
void TfrmMain::TBXItem7Click()
{
    editing_->rows().TBXItem7Click();
}
void TfrmMain::TBXItem12Click()
{
    editing_->rows().TBXItem12Click();
}
void TfrmMain::TBXItem2Click()
{
    editing_->rows().TBXItem2Click();
}
void TfrmMain::TBXItem5Click()
{
    editing_->rows().TBXItem5Click();
}
void TfrmMain::TBXItem17Click()
{
    editing_->rows().TBXItem17Click();
}
void TfrmMain::TBXItem4Click()
{
    editing_->rows().TBXItem4Click();
}
void TfrmMain::TBXItem19Click()
{
    editing_->rows().TBXItem19Click();
}
void TfrmMain::TBXItem18Click()
{
    editing_->rows().TBXItem18Click();
}
void TfrmMain::TBXSpinEditItem1Change(const QString& text)
{
    editing_->rows().TBXSpinEditItem1Change(text);
}
void TfrmMain::TBXSpinEditItem3Change(const QString& text)
{
    editing_->rows().TBXSpinEditItem3Change(text);
}
void TfrmMain::TBXSpinEditItem4Change(const QString& text)
{
    editing_->rows().TBXSpinEditItem4Change(text);
}
void TfrmMain::TpDBGridMouseUp(grid::DBGridEh* sender)
{
    editing_->rows().TpDBGridMouseUp(sender);
}
void TfrmMain::SVC_TVGridEhMouseUp()
{
    editing_->rows().SVC_TVGridEhMouseUp();
}
// Favourite commands go to editing_->favourites(). The group code is passed on as the menu item
// gave it.
void TfrmMain::TBXSubmenuItem2Popup()
{
    editing_->favourites().TBXSubmenuItem2Popup();
}
void TfrmMain::GrFavItemClick(int groupCode)
{
    editing_->favourites().GrFavItemClick(groupCode);
}
void TfrmMain::TBXItem6Click()
{
    editing_->favourites().TBXItem6Click();
}
void TfrmMain::UPItemClick()
{
    editing_->favourites().UPItemClick();
}
void TfrmMain::DownItemClick()
{
    editing_->favourites().DownItemClick();
}
void TfrmMain::DBGridEh9MouseDown()
{
    editing_->favourites().DBGridEh9MouseDown();
}
void TfrmMain::DBGridEh9MouseUp()
{
    editing_->favourites().DBGridEh9MouseUp();
}
void TfrmMain::DBGridEh6MouseUp()
{
    editing_->favourites().DBGridEh6MouseUp();
}
// Timer commands go to editing_->timers(). The check box handler passes on which box was clicked
// and its new state.
void TfrmMain::TBXItem20Click()
{
    editing_->timers().TBXItem20Click();
}
void TfrmMain::TBXItem21Click()
{
    editing_->timers().TBXItem21Click();
}
void TfrmMain::DBCheckBoxEh_1Click(const QObject* box, bool checked)
{
    editing_->timers().DBCheckBoxEh_1Click(box, checked);
}
// A title click goes to the column sort part with the grid that was clicked and the column index.
void TfrmMain::TpDBGridTitleClick(grid::DBGridEh* sender, int column)
{
    editing_->columnSorts().TpDBGridTitleClick(sender, column);
}
// Typing in the find box goes to editing_->find().
void TfrmMain::FindEditChange()
{
    editing_->find().FindEditChange();
}
