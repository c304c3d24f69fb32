/*
 * The three starters differ only in the program names and arguments they give to one helper, which
 * finds a program by name and starts it detached, so that it may outlive this process.
 */
#include "platform/ui/launcher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ui {
namespace {

bool startFirstOf([[maybe_unused]] const QString& onWindows, [[maybe_unused]] const QStringList& elsewhere,
    const QStringList& arguments = {})
{
#ifdef Q_OS_WIN
    const QStringList programs{onWindows};
#else
    const QStringList& programs = elsewhere;
#endif
    // Stops at the first success, so at most one program opens. One that is found but fails to
    // start gives way to the next.
    return std::any_of(programs.begin(), programs.end(), [&](const QString& program) {
        const QString path = QStandardPaths::findExecutable(program);
        return !path.isEmpty() && QProcess::startDetached(path, arguments);
    });
}

} // namespace

bool startEditor()
{
    return startFirstOf("Notepad.exe",
        {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed", "featherpad",
            "deepin-editor"});
}

bool startCalculator()
{
    return startFirstOf("Calc.exe",
        {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "deepin-calculator", "xcalc"});
}

bool startBrowser(const QString& pagePath)
{
    // In an encoded file URL, a space in the path becomes %20.
    return startFirstOf("Explorer.exe", {"xdg-open"}, {QUrl::fromLocalFile(pagePath).toString(QUrl::FullyEncoded)});
}

} // namespace ui
