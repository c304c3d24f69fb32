#pragma once

#include <QString>

namespace bench {

/// The rows that the tallest grid shows at once.
inline constexpr qint64 screenful = 40;

struct ShopSize {
    qint64 titles;
    qint64 members;
    qint64 stockIns;
    qint64 sales; ///< spread evenly over the ten years 2016 to 2025
};

// Each makes a program folder with its database. Every shop has the title B000001 and the member M00001. In a
// shop of one screenful, every summary says 年表 and a screenful of sales is on 2020-6-15, so that each search
// fills its grid. As in a real shop, a later screenful of sales opens the list of all of them, so that a period's
// window lays out rows that it has not shown before.
void makeShop(const QString& folder, const ShopSize& size);
void makeLibrary(const QString& folder, qint64 books, qint64 readers);

} // namespace bench
