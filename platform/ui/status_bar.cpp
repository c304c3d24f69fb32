#include "platform/ui/status_bar.h"

#include "platform/db/dates.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/lock_keys.h"

#include <QTime>
#include <QTimer>

namespace ui {
namespace {

void showLockKey(Label& panel, bool isOn)
{
    setBold(panel, isOn);
    panel.setEnabled(isOn);
}

} // namespace

StatusBar::StatusBar(const QString& name, int textPanels)
{
    setObjectName(name);
    setSizeGripEnabled(false);
    for (int panel = 1; panel <= textPanels; ++panel)
        addPanel(panel == textPanels ? 1 : 0);
    for (Label** panel : {&m_capsLock, &m_numLock, &m_date, &m_time}) {
        *panel = addPanel();
        (*panel)->setAlignment(Qt::AlignCenter);
    }
    m_capsLock->setText("CAPS");
    m_numLock->setText("NUM");
    for (Label* lockKey : {m_capsLock, m_numLock})
        lockKey->setMinimumWidth(pixels(750)); // wide enough for bold, so that the panels stand still

    // Polled, because the lock keys also change while another program has the keyboard.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &StatusBar::refresh);
    timer->start(std::chrono::milliseconds(250));
    refresh();
}

void StatusBar::setPanel(int panel, const QString& text)
{
    m_panels.at(panel - 1)->setText(text);
}

Label* StatusBar::addPanel(int stretch)
{
    auto* panel = new Label(objectName() + '(' + QString::number(m_panels.size() + 1) + ')');
    panel->setContentsMargins(pixels(90), 0, pixels(90), 0);
    if (!m_panels.isEmpty()) {
        auto* line = new QFrame;
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        addPermanentWidget(line);
    }
    addPermanentWidget(panel, stretch);
    m_panels.append(panel);
    return panel;
}

void StatusBar::refresh()
{
    const LockKeys keys = lockKeys();
    showLockKey(*m_capsLock, keys.caps);
    showLockKey(*m_numLock, keys.num);
    m_date->setText(db::todayText());
    m_time->setText(QTime::currentTime().toString(u"HH:mm"));
}

} // namespace ui
