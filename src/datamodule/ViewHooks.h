#pragma once
#include <QString>

namespace dm {

// The few window controls that the table rules write: the status-bar value
// panels, the four number spin edits and the seven weekday boxes. The window
// implements it; headless code leaves the no-op default in place.
class ViewHooks {
public:
    virtual ~ViewHooks() = default;
    // panel 1 satellites, 3 transponders, 5 channels (counting from 0)
    virtual void setStatusPanelText(int /*panel*/, const QString& /*text*/) {}
    // 1, 2: channel number on the TV and radio tabs; 3: satellite; 4: transponder.
    // Must not run the spin edit's own change handler.
    virtual void setSpinEditText(int /*which*/, const QString& /*text*/) {}
    virtual bool weekdayPanelVisible() const { return false; }
    // box 1 (Monday) .. 7 (Sunday); setting the state runs the box's click handler
    virtual void setWeekdayBoxChecked(int /*box*/, bool /*checked*/) {}
};

} // namespace dm
