/*
 * Draws the splash by hand, scaled to the screen, and emits finished after two seconds or on a
 * click. It does not close itself; the receiver does what follows.
 */
#include "pavrel/shell/splash.h"

#include "platform/ui/application.h"

#include <QPainter>
#include <QScreen>

namespace pavrel {

frmstartup::frmstartup()
    : QWidget(nullptr, Qt::SplashScreen)
{
    setObjectName("frmstartup");
    const QRect screenArea = screen()->availableGeometry();
    const QSize whole(ui::pixels(12'000), ui::pixels(8'970));
    // Shrinks the splash to fit 95% of the free screen area, keeping its proportions, and never
    // enlarges it.
    setFixedSize(whole.scaled(whole.boundedTo(screenArea.size() * 0.95), Qt::KeepAspectRatio));
    move(screenArea.center() - rect().center());
    connect(&Timer1, &QTimer::timeout, this, &frmstartup::finished);
    Timer1.start(std::chrono::seconds(2));
}

void frmstartup::paintEvent(QPaintEvent* /*event*/)
{
    // Bands are percentages of the height: at 600 pixels, band(14, 42) starts at 84 and is 252
    // high.
    const auto band = [this](int topPercent, int heightPercent) {
        return QRect(0, height() * topPercent / 100, width(), height() * heightPercent / 100);
    };
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, Qt::white);
    sky.setColorAt(1, QColor(0xcfe3f7));

    QPainter painter(this);
    painter.fillRect(rect(), sky);
    ui::icon("library").paint(&painter, band(14, 42));
    painter.setPen(QColor(0x27496d));
    painter.setFont(ui::scaledFont(40));
    painter.drawText(band(58, 16), Qt::AlignCenter, "岫云Pavrel");
    painter.setFont(ui::scaledFont(16));
    painter.drawText(band(75, 8), Qt::AlignCenter, "图书借阅管理");
}

void frmstartup::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    emit finished();
}

} // namespace pavrel
