#include "book/shell/shell.h"
#include "platform/ui/application.h"
#include "platform/ui/display.h"

int main(int argc, char** argv)
{
    if (!ui::chooseDisplay(argv[0]))
        return EXIT_FAILURE;
    const ui::Application application(argc, argv, "book");
    book::Shop shop(QCoreApplication::applicationDirPath());
    const book::Shell shell(shop);
    return QCoreApplication::exec();
}
