#pragma once

#include "platform/db/row.h"

#include <QSize>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace pavrel {

/// The printed book list. All lengths are in twips.
class BookReport {
public:
    static constexpr QSize a4{11'906, 16'838};

    /// Rows that read as Book.
    explicit BookReport(std::vector<db::Row> books);

    int pageCount(QSize paper) const;
    /// Pages count from 1. The painter's unit is the twip, and its origin the paper's corner.
    void paintPage(QPainter& painter, QSize paper, int page) const;
    /// The pages that the printer's settings ask for, on its paper or into its file. False if that fails.
    bool print(QPrinter& printer) const;

private:
    bool paintSheets(QPagedPaintDevice& device, const QPrinter& settings) const;

    std::vector<db::Row> m_books;
};

} // namespace pavrel
