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

    bool operator==(const Feedback&) const = default;
};

struct StoredFeedback {
    Feedback message;
    QString storedAt;
    QString key;

    bool operator==(const StoredFeedback&) const = default;
};

/// Rows that read as StoredFeedback, oldest first.
db::RowList listFeedback(db::Database& db);
void addFeedback(db::Database& db, const Feedback& message);
/// Writes only over the message as shown. Throws db::RowMissing or db::RowChanged if that is gone.
/// Returns the message as stored.
StoredFeedback updateFeedback(db::Database& db, const StoredFeedback& shown, const Feedback& message);
/// Deletes only the message as shown. Throws db::RowMissing or db::RowChanged if that is gone.
void removeFeedback(db::Database& db, const StoredFeedback& shown);

} // namespace book
