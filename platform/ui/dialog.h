#pragma once

#include "platform/ui/form.h"

#include <memory>

namespace ui {

class Dialog;
using DialogMaker = std::function<std::unique_ptr<Dialog>()>;

/// Shows a dialog modally, and then each dialog that it continues with. Returns when the last has closed.
void runDialogs(QWidget& owner, std::unique_ptr<Dialog> first);

template <class First, class... Arguments>
void openDialog(QWidget& owner, Arguments&&... arguments)
{
    runDialogs(owner, std::make_unique<First>(std::forward<Arguments>(arguments)...));
}

/// A window of fixed size without minimise and maximise buttons. It is activated at its first show and
/// whenever one of our own dialogs has closed over it.
class Dialog : public Form {
    Q_OBJECT

public:
    ~Dialog() override;

    /// Shows it without waiting, for a dialog that is the program's only window.
    void present();
    void dismiss() override { close(); }

signals:
    void closed();

protected:
    enum class Centre { OnScreen, OnOwner };

    Dialog(const QString& name, const QString& caption, Centre centre = Centre::OnScreen);

    void setContent(QLayout* content);

    /// Runs before the dialog shows. False keeps it from showing.
    virtual bool load() { return true; }

    /// Ends this dialog; `Next` then opens in its place. The arguments must outlive this one.
    template <class Next, class... Arguments>
    void continueWith(Arguments&... arguments)
    {
        m_next = [&arguments...] { return std::make_unique<Next>(arguments...); };
        emit closed();
    }

    void closeEvent(QCloseEvent* event) override;

private:
    friend void runDialogs(QWidget& owner, std::unique_ptr<Dialog> first);

    void placeWithin(const QRect& screenArea, QPoint centre);

    Centre m_centre;
    DialogMaker m_next;
};

} // namespace ui
