/*
 * Chooses the display before the application object exists, then opens the library beside the
 * executable and runs the shell until it ends.
 */
#include "pavrel/shell/shell.h"
#include "platform/ui/application.h"
#include "platform/ui/display.h"

int main(int argc, char** argv)
{
    if (!ui::chooseDisplay(argv[0]))
        return EXIT_FAILURE;
    const ui::Application application(argc, argv, "Pavrel");
    pavrel::Library library(QCoreApplication::applicationDirPath());
    pavrel::Shell shell(library);
    return shell.Main() ? QCoreApplication::exec() : EXIT_FAILURE;
}
