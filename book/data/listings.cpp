#include "book/data/listings.h"

#include "platform/db/case_folding.h"

namespace book::listing {

db::Listing search(const QString& field, const QString& keyword)
{
    if (!searchFields.contains(field))
        throw db::Error::valueRefused(field);
    const db::Condition containing = db::like('[' + field + ']', '%' + keyword + '%');
    return {
        .source = catalogue.source,
        .key = catalogue.key,
        .condition = containing.sql,
        .parameters = containing.parameters,
        .order = "+图书编号", // "+" has the hits sorted, where walking the index would jump all over the table
    };
}

db::Listing purchasesOf(const QString& card)
{
    db::Listing own = sales;
    own.condition = "会员卡号 = ?";
    own.parameters = {card};
    own.order = "+流水号 DESC"; // "+" keeps SQLite from walking all sales to spare itself the sort
    return own;
}

} // namespace book::listing
