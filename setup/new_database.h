#pragma once

#include <QString>

// The only code that creates a database. Each function makes its file all at once, with the schema, the seed
// rows and the password of "admin". It answers false and changes nothing if the file exists already, and
// throws db::Error for a password that the program's sign-in box could not take.
namespace setup {

bool createShop(const QString& programFolder, const QString& firstPassword);
bool createLibrary(const QString& programFolder, const QString& firstPassword);

} // namespace setup
