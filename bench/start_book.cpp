// The shop program, up to its painted sign-in.

#include "bench/first_paint.h"
#include "book/shell/shell.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    const ui::Application application(argc, argv, "book");
    const bench::ExitAfterFirstPaint exit;
    book::Shop shop(QCoreApplication::applicationDirPath());
    const book::Shell shell(shop);
    return QCoreApplication::exec();
}
