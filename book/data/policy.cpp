/*
 * Reads and updates the policy row of a member level, and works out from a sum paid which level it
 * earns.
 */
#include "book/data/policy.h"

#include "platform/db/numbers.h"

namespace book {

std::optional<Policy> findPolicy(db::Database& db, const QString& level)
{
    return db.find<Policy>(
        "SELECT 会员级别, 会员标准, 打折, 赠送礼品, 备注 FROM 会员政策 WHERE 会员级别 = ?", {level});
}

Policy updatePolicy(db::Database& db, const Policy& shown, const Policy& policy)
{
    // The row is found by the level as shown, and a different level in `policy` is ignored.
    db::updateAsShown(db, shown, [&] { return findPolicy(db, shown.level); },
        "UPDATE 会员政策 SET 会员标准 = ?, 打折 = ?, 赠送礼品 = ?, 备注 = ? WHERE 会员级别 = ?",
        {db::toCount(policy.threshold), db::toNumber(policy.factor), policy.gift, policy.note, shown.level});
    return db::existing(findPolicy(db, shown.level)); // "0.90" reads back as 0.9
}

std::optional<QString> levelReached(db::Database& db, qint64 totalPaid)
{
    std::optional<QString> reached;
    // The loop runs on after a match, so the last level reached wins. With thresholds 100, 200,
    // 500, 800 and 1000, a total of 250 gives the second.
    for (const QString& level : memberLevels) {
        const auto policy = findPolicy(db, level);
        if (!policy)
            throw db::RowMissing();
        if (totalPaid >= db::toCount(policy->threshold))
            reached = level;
    }
    return reached;
}

} // namespace book
