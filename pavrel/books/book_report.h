#pragma once

#include "platform/db/row.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

class QPrinter;

namespace pavrel {

/// The printed book list. All lengths are in twips.
class BookReport {
public:
    class Printing;

    static constexpr QSize a4{11'906, 16'838};

    /// Rows that read as Book.
    explicit BookReport(std::vector<db::Row> books);

    int pageCount(QSize paper) const;
    /// The texts of the page, one after another in the order in which it prints them.
    QString pageText(QSize paper, int page) const;
    /// Pages count from 1. The painter's unit is the twip, and its origin the paper's corner.
    void paintPage(QPainter& painter, QSize paper, int page) const;

private:
    std::vector<db::Row> m_books;
};

/// The pages that the printer's settings ask for, on its paper or into its file, a sheet at a time. A printing
/// that ends before finish() makes no file, and withdraws what it gave a printer where the printer lets it.
class BookReport::Printing {
public:
    Printing(const BookReport& report, QPrinter& printer);
    ~Printing();
    Q_DISABLE_COPY_MOVE(Printing)

    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    /// False if that fails.
    bool printSheet();
    /// Puts the file in place, or ends the printer's job. False if that fails.
    bool finish();

private:
    const BookReport& m_report;
    QPrinter& m_printer;
    QBuffer m_pdf;
    std::optional<QPdfWriter> m_writer; // for a file, which we write ourselves
    QPagedPaintDevice* m_device;
    QPainter m_painter;
    QSize m_paper;
    QList<int> m_sheets;
    int m_printed = 0;
    QString m_text; // of the sheets printed, in order
};

} // namespace pavrel
