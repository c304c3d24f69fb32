#pragma once

#include <QStatusBar>

namespace ui {

class Label;

/// Text panels, the last of which takes the spare room, followed by CAPS, NUM, the date and the time.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    StatusBar(const QString& name, int textPanels);

    /// Panels count from 1.
    void setPanel(int panel, const QString& text);

private:
    Label* addPanel(int stretch = 0);
    void refresh();

    QList<Label*> m_panels;
    Label* m_capsLock = nullptr;
    Label* m_numLock = nullptr;
    Label* m_date = nullptr;
    Label* m_time = nullptr;
};

} // namespace ui
