#pragma once

#include <QStringList>

namespace bench {

/// The milliseconds that SQLite's C interface takes to open the file and step through the statements.
double timeBareSql(const QString& path, const QStringList& statements);

} // namespace bench
