#pragma once

#include "platform/db/database.h"

#include <QObject>

namespace db {

/// The account that the windows work for, between its sign-in and its log-off. Another program may delete it or
/// change its rights meanwhile, so each write of the database is judged against the account as stored at that
/// moment, inside the write's transaction.
class Session : public QObject {
    Q_OBJECT

public:
    /// Why the account may no longer work: nothing while it may.
    using Refusal = std::function<std::optional<QString>()>;

    explicit Session(Database& db);

    /// From now on a write that `refusal` refuses throws AccountLapsed with nothing written, and `lapsed` is sent.
    void begin(Refusal refusal);
    void end();

signals:
    /// Sent inside the refused write's transaction: whoever hears it must show nothing then.
    void lapsed();

private:
    Database& m_db;
};

} // namespace db
