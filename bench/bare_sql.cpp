/*
 * Steps each statement to its end on one connection, so that a transaction may span several
 * entries of the list.
 */
#include "bench/bare_sql.h"

#include <QElapsedTimer>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace bench {

double timeBareSql(const QString& path, const QStringList& statements)
{
    QElapsedTimer clock;
    clock.start();
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(path), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Closes the connection on the throwing paths too. On the normal path the clock is read first,
    // so closing is not counted.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(handle, sqlite3_close);
    for (const QString& sql : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, qUtf8Printable(sql), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(handle));
        while (sqlite3_step(statement) == SQLITE_ROW)
            sqlite3_column_int64(statement, 0);
        // Finalizing repeats the error of the last step, so a loop that ended on a failure instead
        // of on the last row is found here.
        if (sqlite3_finalize(statement) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(handle));
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace bench
