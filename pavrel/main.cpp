#include "pavrel/shell/shell.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    const ui::Application application(argc, argv, "Pavrel");
    pavrel::Library library(QCoreApplication::applicationDirPath());
    pavrel::Shell shell(library);
    return shell.Main() ? QCoreApplication::exec() : EXIT_FAILURE;
}
