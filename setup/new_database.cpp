#include "setup/new_database.h"

#include "book/data/accounts.h"
#include "book/data/shop.h"
#include "pavrel/data/library.h"
#include "pavrel/data/managers.h"
#include "platform/db/new_file.h"

#include <QFile>

namespace setup {
namespace {

QString script(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(path + ": " + file.errorString());
    return QString::fromUtf8(file.readAll());
}

void requireTypable(const QString& password, int longest)
{
    // A password box takes no input method, and so only what is on the keys.
    const auto isOnAKey = [](QChar character) { return character >= ' ' && character <= '~'; };
    if (password.isEmpty() || password.size() > longest || !std::ranges::all_of(password, isOnAKey))
        throw db::Error("FIRST_PASSWORD must be 1 to " + QString::number(longest)
            + " ASCII letters, digits or signs, or the sign-in box could not take it.");
}

bool create(const QString& path, db::Format format, const QString& program, const QString& firstPassword,
    int longestPassword, const std::function<void(db::Database&)>& setPasswords)
{
    if (QFile::exists(path))
        return false;
    requireTypable(firstPassword, longestPassword);
    // SQLite would play the lost file's journal back into the new one.
    if (QFile::exists(path + "-journal"))
        throw db::Error(
            path + "-journal belongs to a missing database. Bring that back, or move the journal away.");

    return db::createPrivateFile(path, [&](const QString& draft) {
        db::Database database = db::Database::adopt(draft, format);
        db::Transaction transaction(database);
        database.runScript(script(":/" + program + "/data/schema.sql"));
        database.runScript(script(":/" + program + "/data/seed.sql"));
        setPasswords(database);
        transaction.commit();
    });
}

} // namespace

bool createShop(const QString& programFolder, const QString& firstPassword)
{
    const auto setPasswords = [&](db::Database& db) {
        book::setPassword(db, "admin", firstPassword);
        book::setPassword(db, "guest", "guest");
    };
    return create(book::Shop::databasePath(programFolder), book::databaseFormat, "book", firstPassword,
        book::longestCredential, setPasswords);
}

bool createLibrary(const QString& programFolder, const QString& firstPassword)
{
    const auto setPassword = [&](db::Database& db) {
        pavrel::setManagerPassword(db, pavrel::administratorId, firstPassword);
    };
    return create(pavrel::Library::databasePath(programFolder), pavrel::databaseFormat, "pavrel", firstPassword,
        pavrel::longestCredential, setPassword);
}

} // namespace setup
