#pragma once

#include "platform/ui/handover.h"
#include "platform/ui/input_rules.h"
#include "platform/ui/native_keys.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

namespace ui {

/// The Qt application with our language, font, style and input rules.
class Application : public QApplication {
    Q_OBJECT

public:
    /// `name` is the title of the message boxes that have none of their own.
    Application(int& argc, char** argv, const QString& name);

    Handover& handover() { return m_handover; }

private:
    QTranslator m_chinese;
    NativeKeys m_nativeKeys;
    Handover m_handover{m_nativeKeys};
    InputRules m_inputRules{m_nativeKeys, m_handover};
};

/// Ends the program without asking or closing any window: every event loop returns.
void endProgram(int exitCode = EXIT_SUCCESS);

/// One of our own icons, by its file name without the ending.
QIcon icon(const QString& name);

/// The application font, scaled so that `points` = 9 gives its own size.
QFont scaledFont(double points);

// Lengths in twips follow the application font, whose letters count as 180 twips high.
int pixels(double twips);
double twips(int pixels);

} // namespace ui
