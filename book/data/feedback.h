#pragma once

#include "platform/db/row_list.h"

namespace book {

struct Feedback {
    QString name;
    QString role; ///< of whoever stored the message last
    QString sex;
    QString unit;
    QString address;
    QString email;
    QString text;
};

struct StoredFeedback {
    Feedback message;
    QString storedAt;
    QString key;
};

/// Rows that read as StoredFeedback, oldest first.
db::RowList listFeedback(db::Database& db);
void addFeedback(db::Database& db, const Feedback& message);
void updateFeedback(db::Database& db, const QString& key, const Feedback& message);
void removeFeedback(db::Database& db, const QString& key);

} // namespace book
