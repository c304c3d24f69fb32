#include "book/shell/shell.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    const ui::Application application(argc, argv, "book");
    book::Shop shop(QCoreApplication::applicationDirPath());
    const book::Shell shell(shop);
    return QCoreApplication::exec();
}
