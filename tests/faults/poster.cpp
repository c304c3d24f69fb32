// Posts until it is killed or refused, and prints a letter for each posting that was reported done.
//   poster mixed <folder>   stock-ins (i), sales (s), returns (r), loans (l) and their returns (b)
//   poster sell <folder>    one copy after another, starting when a line arrives on standard input

#include "book/data/postings.h"
#include "book/data/shop.h"
#include "pavrel/data/library.h"
#include "pavrel/data/loans.h"

#include <iostream>

namespace {

void report(char posting)
{
    std::cout << posting << std::flush;
}

void sell(db::Database& shop, const QString& quantity)
{
    book::postSale(shop, {"B1", quantity, "M1", "1", "19.9", "无"});
    report('s');
}

[[noreturn]] void postMixed(db::Database& shop, db::Database& library)
{
    const QStringList books{"1", "2", "3"};
    for (;;) {
        book::postStockIn(shop, {"S1", "B1", "5", "12", "1", "60", "无"});
        report('i');
        sell(shop, "2");
        book::postReturn(shop, {"S1", "B1", "12", "1", "12", "破损", "无"});
        report('r');
        if (pavrel::takeBack(library, "1", books).isEmpty())
            report('b');
        else if (!pavrel::lend(library, "1", books))
            report('l');
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return EXIT_FAILURE;
    book::Shop shop(argv[2]);
    pavrel::Library library(argv[2]);
    try {
        report('>');
        if (std::string_view(argv[1]) == "mixed")
            postMixed(shop.db, library.db);
        std::cin.get();
        for (;;)
            sell(shop.db, "1");
    } catch (const db::Error& error) {
        std::cerr << error.what();
        return EXIT_FAILURE;
    }
}
