#include "pavrel/books/book_report.h"
#include "tests/support/user.h"

#include <QImage>
#include <QPaintEngine>
#include <gmock/gmock.h>

namespace test {
namespace {

/// A sheet that notes each run of letters printed on it.
class Sheet : public QImage, private QPaintEngine {
public:
    Sheet()
        : QImage(1, 1, Format_RGB32)
        , QPaintEngine(AllFeatures)
    {
    }

    QPaintEngine* paintEngine() const override { return const_cast<Sheet*>(this); }

    QStringList runs;

private:
    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    Type type() const override { return Type::User; }
    void updateState(const QPaintEngineState& /*state*/) override {}
    void drawPixmap(const QRectF& /*target*/, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override {}
    void drawTextItem(const QPointF& /*at*/, const QTextItem& item) override { runs.append(item.text().trimmed()); }
};

/// The words and broken words on the page of a book with this title.
QStringList printedWords(const QString& title)
{
    return readOnGui([&] {
        Sheet sheet;
        QPainter painter(&sheet);
        pavrel::BookReport({db::Row({QString("1"), title})}).paintPage(painter, pavrel::BookReport::a4, 1);
        return sheet.runs.join(' ').split(' ');
    });
}

TEST(Report, BreaksAWordOnlyWhereSmallerTypeDoesNotHelp)
{
    EXPECT_THAT(printedWords("Understanding Media"), testing::Contains("Understanding"));

    const QString endless = "Donaudampfschifffahrtsgesellschaft";
    EXPECT_THAT(printedWords(endless), testing::Not(testing::Contains(endless)));
    EXPECT_TRUE(printedWords(endless).join("").contains(endless));
}

} // namespace
} // namespace test
