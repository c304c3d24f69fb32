#pragma once

#include "platform/ui/form.h"
#include "platform/ui/status_bar.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

namespace ui {

/// A form inside a frame. It starts afresh, in its first box, at its first show and when the user comes back
/// from another child.
class ChildWindow : public Form {
    Q_OBJECT

public:
    void dismiss() override;

signals:
    void closed();

protected:
    using Form::Form;

    void closeEvent(QCloseEvent* event) override;

private:
    friend class FrameWindow;
};

/// A program's main window: menus, maximised child windows and a status bar.
class FrameWindow : public QMainWindow {
    Q_OBJECT

public:
    ~FrameWindow() override;

    /// Shows the frame maximised.
    virtual void present();

signals:
    void closed();

protected:
    enum ChildSize { OpensMaximised, AlwaysMaximised };

    /// `textPanels` is the number of status panels before the lock keys, the date and the time.
    FrameWindow(const QString& name, const QString& caption, const QString& statusBarName, int textPanels);

    /// Shows a new child, which is deleted when it closes.
    void addChild(std::unique_ptr<ChildWindow> child, ChildSize size);
    void bringToFront(ChildWindow& child);

    QMdiArea& area() { return m_area; }
    StatusBar& status() { return m_status; }

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteActiveChild();

    QMdiArea m_area;
    StatusBar m_status;
    QPointer<ChildWindow> m_activeChild;
};

} // namespace ui
