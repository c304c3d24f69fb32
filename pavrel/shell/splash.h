#pragma once

#include <QTimer>
#include <QWidget>

namespace pavrel {

/// The splash, which lasts two seconds or until it is clicked.
class frmstartup : public QWidget {
    Q_OBJECT

public:
    frmstartup();

    void present() { show(); }

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QTimer Timer1;
};

} // namespace pavrel
