/*
 * Turns a refusal into a guard on the database's writes, which sends `lapsed` before it throws
 * AccountLapsed.
 */
#include "platform/db/session.h"

namespace db {

Session::Session(Database& db)
    : m_db(db)
{
}

void Session::begin(Refusal refusal)
{
    m_db.setWriteGuard([this, refusal = std::move(refusal)] {
        if (const auto why = refusal()) {
            emit lapsed();
            throw AccountLapsed(*why);
        }
    });
}

void Session::end()
{
    m_db.setWriteGuard({});
}

} // namespace db
