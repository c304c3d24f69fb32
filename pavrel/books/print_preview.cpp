/*
 * Shows a book report one page at a time and prints it. The page box holds the state: the buttons
 * only change its value, and its change signal calls showPage, which paints that page into a
 * pixmap for the label in the scroll area. Printing takes nothing from that pixmap; it has the
 * same report paint again, sheet by sheet, on the printer chosen in the dialog.
 */
#include "pavrel/books/print_preview.h"

#include "pavrel/panels/messages.h"
#include "platform/ui/application.h"
#include "platform/ui/progress.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace pavrel {

void DR_book::preview(QWidget& owner, BookReport report)
{
    // The loop runs over a list of its own, so closing a window does not disturb it. A closed
    // preview is also deleted, by the attribute set below.
    for (DR_book* earlier : owner.findChildren<DR_book*>())
        earlier->close();
    auto* window = new DR_book(std::move(report));
    window->setParent(&owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(QSize(ui::pixels(BookReport::a4.width() + 800), ui::pixels(BookReport::a4.height()))
                       .boundedTo(owner.screen()->availableSize() * 0.9));
    // The window's rect starts at (0, 0), so its centre is half its size, and the difference is
    // the top left corner that centres it.
    window->move(owner.screen()->availableGeometry().center() - window->rect().center());
    ui::handover().begin();
    window->show();
    window->restart();
    ui::handover().passTo(*window);
}

DR_book::DR_book(BookReport report)
    : Form("DR_book", "打印信息")
    , m_report(std::move(report))
    , m_sheet(new QLabel)
{
    const int pages = m_report.pageCount(BookReport::a4);
    setLayout(ui::column({
        ui::row({m_print, ui::stretch, m_previous, m_page, "/ " + QString::number(pages), m_next, ui::stretch,
            m_close}),
        m_view,
    }));
    m_page.setObjectName("page");
    // The range also stops the buttons: on page 1, "previous" asks for 0, the box stays at 1, and
    // no change is signalled.
    m_page.setRange(1, pages);
    m_view.setBackgroundRole(QPalette::Mid);
    m_view.setAlignment(Qt::AlignHCenter);
    m_view.setWidget(m_sheet);
    // The first page is drawn by hand, as the signal is connected only below.
    showPage();

    on(m_page, &QSpinBox::valueChanged, [this] { showPage(); });
    onClick(m_previous, [this] { m_page.setValue(m_page.value() - 1); });
    onClick(m_next, [this] { m_page.setValue(m_page.value() + 1); });
    onClick(m_print, [this] { print(); });
    setCancelButton(m_close);
}

void DR_book::showPage()
{
    const QSize size(ui::pixels(BookReport::a4.width()), ui::pixels(BookReport::a4.height()));
    // Sized in the screen's physical pixels: at a ratio of 1.5, a sheet 800 wide gets 1200 pixels,
    // while the label stays 800 wide.
    QPixmap sheet(size * devicePixelRatio());
    sheet.fill(Qt::white);
    {
        // The block ends the painter before the pixmap is altered and handed on.
        QPainter painter(&sheet);
        painter.setWindow({QPoint(), BookReport::a4});
        m_report.paintPage(painter, BookReport::a4, m_page.value());
    }
    sheet.setDevicePixelRatio(devicePixelRatio());
    m_sheet->setPixmap(sheet);
    m_sheet->resize(size);
}

void DR_book::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName("图书信息");
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_page.maximum());
    // The box is found by its object name inside Qt's dialog; a dialog without such a box is left
    // as it is.
    if (auto* file = dialog.findChild<QLineEdit*>("filename")) // Qt would try to open a file without a name
        connect(file, &QLineEdit::editingFinished, file, [file, proposal = file->text()] {
            if (file->text().isEmpty())
                file->setText(proposal);
        });
    if (ui::runModal(dialog) != QDialog::Accepted)
        return;
    // A function of its own, so that the wait cursor and the printing are gone before a message
    // appears.
    const auto printed = [&] {
        const ui::WaitCursor wait;
        BookReport::Printing printing(m_report, printer);
        const ui::Outcome outcome = ui::takeSteps(*this, "打印", "正在打印第 %1 页，共 %2 页",
            printing.sheetCount(), [&](int /*sheet*/) { return printing.printSheet(); });
        // finish() runs only after all steps are done, and its failure counts as a failed print.
        // Other outcomes pass through unchanged.
        return outcome == ui::Outcome::Done && !printing.finish() ? ui::Outcome::Failed : outcome;
    };
    if (printed() == ui::Outcome::Failed)
        tell(critical("打印失败，请检查打印机或输出文件"));
}

} // namespace pavrel
