#pragma once
// The window's answer to what its parts ask (ShellServices): the history, the
// file part, the column sorts and the navigation do the work.

#include "mainwindow/ShellServices.h"

struct WindowParts;

class WindowServices final : public ShellServices {
public:
    WindowServices(const HandlerGuard& guard, const WindowParts& parts) : guard_(guard), parts_(parts) {}

    const HandlerGuard& guard() const override { return guard_; }
    bool fileOpen() const override;
    void undoableStep(const StepName& caption, const Work& change) override;
    void undoableStepWhen(const StepName& caption, const Work& change,
                          const std::function<bool()>& worthAStep) override;
    void setMergeKey(const QString& key) override;
    bool joinDirectEdit(const StepName& caption, const Work& work) override;
    void clearColumnSorts(const dm::MemTable* onlyOf) override;
    void showRecord(const QByteArray& table, int code) override;

private:
    const HandlerGuard guard_;
    const WindowParts& parts_;
};
