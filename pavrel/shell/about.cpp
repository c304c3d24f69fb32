/*
 * Lays out the about box: a picture beside the program's name in large, bold, orange type, with
 * the version beneath.
 */
#include "pavrel/shell/about.h"

#include "platform/ui/application.h"

namespace pavrel {

Frmabout::Frmabout()
    : Dialog("Frmabout", "关于", Centre::OnOwner)
{
    setContent(ui::row({m_picture, ui::column({m_name, Lblver})}));
    m_name.setFont(ui::scaledFont(28));
    ui::setBold(m_name);
    ui::setColor(m_name, QPalette::WindowText, QColor(0xff8000));
}

} // namespace pavrel
