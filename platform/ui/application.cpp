/*
 * Gives the application its style, palette, language and font. `pixels` and `twips` are inverses
 * up to rounding and measure the font anew at each call. A length taken before the constructor has
 * set the font would therefore not match later ones.
 */
#include "platform/ui/application.h"

#include "platform/db/database.h"
#include "platform/ui/progress.h"
#include "platform/ui/style.h"

#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace ui {
namespace {

constexpr double designPoints = 9;
constexpr double designTwips = 180;
constexpr double smallestLegiblePoints = 10.5;

// With letters 12 pixels high this is 180 / 12 = 15, so pixels(120) gives 8.
double twipsPerPixel()
{
    return designTwips / QFontInfo(QApplication::font()).pixelSize();
}

} // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(argc, argv)
{
    setApplicationName(name);
    setQuitOnLastWindowClosed(false); // between two windows of a chain there is none
    setStyle(new Style);

    QPalette colors = palette(); // a disabled box still shows a number that the user needs
    colors.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    setPalette(colors);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (m_chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_chinese);

    db::setLongWork(runLongWork);

    QFont chinese = font();
    chinese.setFamilies({"宋体", "Noto Sans CJK SC"});
    // A font sized in pixels reports -1 points, and so gets 10.5 as well.
    chinese.setPointSizeF(std::max(chinese.pointSizeF(), smallestLegiblePoints));
    setFont(chinese);
}

void endProgram(int exitCode)
{
    QCoreApplication::exit(exitCode);
}

QIcon icon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}

// From 10.5 points, `points` = 12 gives 10.5 * 12 / 9 = 14.
QFont scaledFont(double points)
{
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * points / designPoints);
    return font;
}

int pixels(double twips)
{
    return qRound(twips / twipsPerPixel());
}

double twips(int pixels)
{
    return pixels * twipsPerPixel();
}

} // namespace ui
