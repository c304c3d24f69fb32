#include "platform/db/error.h"
#include "setup/new_database.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool isShop = arguments.value(1) == "book";
    if (arguments.size() != 3 || (!isShop && arguments[1] != "pavrel")) {
        std::cerr << "usage: create-database book|pavrel <program folder>\n";
        return 2;
    }

    try {
        const QString password = qEnvironmentVariable("FIRST_PASSWORD", "admin");
        if (!(isShop ? setup::createShop : setup::createLibrary)(arguments[2], password))
            return EXIT_SUCCESS;
    } catch (const db::Error& error) {
        std::cerr << "The database was not created: " << error.what() << '\n';
        return EXIT_FAILURE;
    }

    std::cout << "Created a new database in " << arguments[2].toStdString() << ". Its accounts:\n"
              << "  admin, with the password "
              << (qEnvironmentVariableIsSet("FIRST_PASSWORD") ? "given in FIRST_PASSWORD" : "admin") << '\n'
              << (isShop ? "  guest, with the password guest\n" : "")
              << "Change the password of admin after the first sign-in.\n";
    return EXIT_SUCCESS;
}
