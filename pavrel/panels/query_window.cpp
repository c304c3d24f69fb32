/*
 * Lays out the two frames that query windows share and keeps the status text for them.
 */
#include "pavrel/panels/query_window.h"

namespace pavrel {

QueryWindow::QueryWindow(Library& library, const QString& name, const QString& caption)
    : ChildWindow(name, caption)
    , library(library)
{
}

void QueryWindow::setFrames(QWidget* upper, QWidget* lower)
{
    upper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QWidget* frames = ui::page(ui::column({upper, lower}));
    frames->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setLayout(ui::row({frames}));
}

bool QueryWindow::hasForeignWildcard(const ui::Field& box)
{
    return box.text().contains('*') || box.text().contains('?');
}

void QueryWindow::setStatus(const QString& text)
{
    // Stored before the signal, so that a slot which reads status() finds the new text.
    m_status = text;
    emit statusChanged(text);
}

} // namespace pavrel
