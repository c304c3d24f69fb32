#pragma once

#include <QString>

namespace bench {

struct ShopSize {
    qint64 titles;
    qint64 members;
    qint64 stockIns;
    qint64 sales; ///< spread evenly over the ten years 2016 to 2025
};

// Each makes a program folder with its database. Every shop has the title B000001 and the member M00001, and a
// sale on 2020-6-15, so that no window stops to say that it found nothing.
void makeShop(const QString& folder, const ShopSize& size);
void makeLibrary(const QString& folder, qint64 books, qint64 readers);

} // namespace bench
