#include "pavrel/books/book_report.h"

#include "pavrel/books/pdf_text.h"
#include "pavrel/data/books.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>

namespace pavrel {
namespace {

constexpr int twipsPerInch = 1440;
constexpr int twipsPerPoint = 20;
constexpr int margin = 1440;
constexpr int reportWidth = 8742;
constexpr int reportHeaderHeight = 600;
constexpr int pageHeaderHeight = 420;
constexpr int detailHeight = 705;
constexpr int pageFooterHeight = 210;
constexpr int dateGap = 120; // the price begins where the date's field ends
constexpr int rowGap = 75;   // between a field that is full and the next book
constexpr int textSize = 9 * twipsPerPoint;
constexpr int titleSize = 24 * twipsPerPoint;

/// Dates and numbers are not broken across lines.
enum Fit { Wrap, OneLine };

struct Span {
    int left;
    int width;
};

struct Column {
    const char* caption;
    Span captionSpan;
    QString Book::*field;
    Span fieldSpan;
    Fit fit;
};

constexpr std::array<Column, 8> columns{{
    {"图书编号", {0, 765}, &Book::id, {0, 690}, OneLine},
    {"图书名称", {840, 1035}, &Book::name, {795, 1035}, Wrap},
    {"图书类别", {1980, 900}, &Book::category, {1920, 915}, Wrap},
    {"出版日期", {2970, 795}, &Book::published, {2985, 870 - dateGap}, OneLine},
    {"图书价格", {3855, 855}, &Book::price, {3855, 810}, OneLine},
    {"图书作者(主编)", {4785, 780}, &Book::author, {4755, 780}, Wrap},
    {"登记日期", {5670, 780}, &Book::registered, {5685, 705}, OneLine},
    {"出版社", {6900, 645}, &Book::publisher, {6675, 1830}, Wrap},
}};

constexpr QStringView title = u"图书信息";
constexpr QStringView pageFooter = u"第       页共      页";

// Each glyph as the font maps it from its character. Shaping would give the digits after Latin letters glyphs
// that a PDF's text layer has no character for, and Chinese needs none.
QFont reportFont()
{
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

/// Breaks the text into lines of the width, and answers how many there are.
int breakLines(QTextLayout& layout, int width, double pitch, double baseline)
{
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, line.lineNumber() * pitch + baseline - line.ascent()});
    }
    layout.endLayout();
    return layout.lineCount();
}

/// Draws the whole text inside the box, in smaller letters if it must. A word is broken only if it is still too
/// long at two thirds of the size.
void drawFitted(QPainter& painter, const QString& text, const QRect& box, Fit fit, int size = textSize)
{
    constexpr double linePitch = 1.15;
    constexpr int shrinkStep = 5;
    const int fullSize = size;
    QTextOption wrapping;
    wrapping.setUseDesignMetrics(true);

    for (QFont font = reportFont();; size -= shrinkStep) {
        font.setPixelSize(size);
        const bool keepsWords = fit == Wrap && 3 * size > 2 * fullSize;
        wrapping.setWrapMode(keepsWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextLayout layout(text, font);
        layout.setTextOption(wrapping);
        const int lines = breakLines(layout, box.width(), size * linePitch, fit == OneLine ? fullSize : size);
        const bool fitsAcross = !keepsWords || layout.boundingRect().width() <= box.width();
        const bool fitsDown = lines == 1 || (fit == Wrap && lines * size * linePitch <= box.height());
        if (size <= shrinkStep || (fitsAcross && fitsDown))
            return layout.draw(&painter, box.topLeft());
    }
}

int rowsBelow(QSize paper, int headerHeight)
{
    return std::max(1, (paper.height() - 2 * margin - headerHeight - pageFooterHeight) / detailHeight);
}

/// How many books the pages before this one hold.
int booksBefore(QSize paper, int page)
{
    const int onFirstPage = rowsBelow(paper, reportHeaderHeight + pageHeaderHeight);
    return page == 1 ? 0 : onFirstPage + (page - 2) * rowsBelow(paper, pageHeaderHeight);
}

/// A text of the page, and where it goes.
struct Placed {
    QString text;
    QRect box;
    Fit fit;
    int size = textSize;
};

/// In the order of printing. The origin is the corner of the margins.
std::vector<Placed> placedOn(const std::vector<db::Row>& books, QSize paper, int page, int pages)
{
    std::vector<Placed> placed;
    int top = 0;
    if (page == 1) {
        placed.push_back({title.toString(), {3525, top, 2040, reportHeaderHeight}, OneLine, titleSize});
        top += reportHeaderHeight;
    }
    for (const Column& column : columns)
        placed.push_back(
            {column.caption, {column.captionSpan.left, top, column.captionSpan.width, pageHeaderHeight}, Wrap});
    top += pageHeaderHeight;

    const int end = std::min(booksBefore(paper, page + 1), static_cast<int>(books.size()));
    for (int index = booksBefore(paper, page); index < end; ++index, top += detailHeight) {
        const auto book = books[index].as<Book>();
        for (const Column& column : columns)
            placed.push_back({book.*column.field,
                {column.fieldSpan.left, top, column.fieldSpan.width, detailHeight - rowGap}, column.fit});
    }

    // Letter by letter, with blanks half a letter wide, so that the gaps meet the numbers in any font. Each number
    // comes before the letter after its gap, so that the file's text reads in order.
    const int bottom = paper.height() - 2 * margin - pageFooterHeight;
    std::vector<Placed> numbers{{QString::number(pages), {7875, bottom, 300, pageFooterHeight}, OneLine},
        {QString::number(page), {6960, bottom, 315, pageFooterHeight}, OneLine}};
    int left = 6615;
    for (const QChar letter : pageFooter) {
        if (letter == u'页') {
            placed.push_back(numbers.back());
            numbers.pop_back();
        }
        placed.push_back({letter, {left, bottom, 2 * textSize, pageFooterHeight}, OneLine});
        left += letter == ' ' ? textSize / 2 : textSize;
    }
    return placed;
}

/// The page that goes onto each sheet. Qt leaves the order to us, and the copies where no printer makes them.
QList<int> sheetsOf(const QPrinter& settings, int pageCount)
{
    const QPageRanges wanted = settings.pageRanges();
    const int copies = settings.supportsMultipleCopies() ? 1 : settings.copyCount();
    const int sets = settings.collateCopies() ? copies : 1;
    QList<int> sheets;
    for (int set = 0; set < sets; ++set)
        for (int page = 1; page <= pageCount; ++page)
            if (wanted.isEmpty() || wanted.contains(page))
                sheets += QList<int>(copies / sets, page);
    if (settings.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(sheets);
    return sheets;
}

/// Puts the file under its name only once it is whole, so that a failure leaves no file that looks whole, nor
/// cuts the one that was there. A device or a pipe can only be written as it is.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    if (const QFileInfo target(path); target.exists() && !target.isFile()) {
        QFile device(path);
        return device.open(QIODevice::WriteOnly) && device.write(bytes) == bytes.size() && device.flush();
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

BookReport::BookReport(std::vector<db::Row> books)
    : m_books(std::move(books))
{
}

int BookReport::pageCount(QSize paper) const
{
    int pages = 1;
    while (booksBefore(paper, pages + 1) < std::ssize(m_books))
        ++pages;
    return pages;
}

QString BookReport::pageText(QSize paper, int page) const
{
    QString text;
    for (const Placed& placed : placedOn(m_books, paper, page, pageCount(paper)))
        text += placed.text;
    return text;
}

void BookReport::paintPage(QPainter& painter, QSize paper, int page) const
{
    painter.save();
    painter.setPen(Qt::black);
    painter.translate(margin, margin);
    for (const Placed& placed : placedOn(m_books, paper, page, pageCount(paper)))
        drawFitted(painter, placed.text, placed.box, placed.fit, placed.size);
    painter.restore();
}

BookReport::Printing::Printing(const BookReport& report, QPrinter& printer)
    : m_report(report)
    , m_printer(printer)
    , m_device(&printer)
{
    printer.setFullPage(true);
    if (!printer.outputFileName().isEmpty()) {
        // We write the file ourselves, because QPrinter does not notice a write that fails.
        m_pdf.open(QIODevice::WriteOnly);
        m_device = &m_writer.emplace(&m_pdf);
        m_writer->setTitle(printer.docName());
        m_writer->setPageLayout(printer.pageLayout());
    }
    // On paper too narrow for the report, everything is made smaller alike.
    const QSizeF sheet = m_device->pageLayout().fullRect(QPageLayout::Inch).size() * twipsPerInch;
    const double scale = std::min(1.0, sheet.width() / (reportWidth + 2 * margin));
    m_paper = (sheet / scale).toSize();
    m_sheets = sheetsOf(printer, report.pageCount(m_paper));
    if (m_painter.begin(m_device))
        m_painter.scale(
            scale * m_device->logicalDpiX() / twipsPerInch, scale * m_device->logicalDpiY() / twipsPerInch);
}

BookReport::Printing::~Printing()
{
    if (m_painter.isActive() && !m_writer)
        m_printer.abort();
}

bool BookReport::Printing::printSheet()
{
    if (!m_painter.isActive() || (m_printed > 0 && !m_device->newPage()))
        return false;
    m_text += m_report.pageText(m_paper, m_sheets[m_printed]);
    m_report.paintPage(m_painter, m_paper, m_sheets[m_printed++]);
    return true;
}

bool BookReport::Printing::finish()
{
    if (!m_painter.isActive() || !m_painter.end())
        return false;
    return m_writer ? writeWhole(m_printer.outputFileName(), withPrintedText(m_pdf.data(), m_text, reportFont()))
                    : m_printer.printerState() != QPrinter::Error;
}

} // namespace pavrel
