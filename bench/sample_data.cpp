#include "bench/sample_data.h"

#include "book/data/shop.h"
#include "pavrel/data/library.h"
#include "setup/new_database.h"

namespace bench {
namespace {

// ?1 rows of raw material: i counts from 0, and r is a scattered number that is the same in every run.
const QString withRows = R"(
    WITH RECURSIVE numbers(i, r) AS (
        VALUES (0, 0) UNION ALL SELECT i + 1, (r * 1103515245 + 12345) % 2147483647 FROM numbers WHERE i + 1 < ?1
    ), rows AS (
        SELECT i, r,
            substr('赵钱孙李周吴郑王冯陈褚卫', r % 12 + 1, 1)
                || substr('文明华建国平志伟芳敏静丽强', r % 11 + 1, 2) AS name,
            substr('中国世界现代古典江南北方山水城市', r % 8 * 2 + 1, 2)
                || substr('历史文学哲学艺术地理经济科学', r % 7 * 2 + 1, 2)
                || substr('十讲概论简史漫谈辞典', r % 5 * 2 + 1, 2) AS title,
            substr('东山西湖南岭北辰', r % 4 * 2 + 1, 2) || '出版社' AS publisher,
            iif(r % 2, '男', '女') AS sex,
            '文昌街' || (r % 300) || '号' AS address,
            13000000000 + r % 999999999 AS phone,
            10 + r % 900 / 10.0 AS price,
            date('2016-01-01', (i * 3653 / ?1) || ' days') AS day
        FROM numbers
    ))";

const QString suppliers = R"(
    INSERT INTO 供应商 SELECT printf('S%02d', i + 1), publisher, address, '无', name, phone, '未知', '无', '无' FROM rows)";

// Half of the sub-categories have names in other scripts, whose letters have cases beyond ASCII.
const QString categories = R"(
    INSERT INTO 图书分类
    SELECT 'C' || i,
        iif(i < 100, substr('文学历史艺术科学少儿', i % 5 * 2 + 1, 2),
            CASE i % 5 WHEN 0 THEN 'Économie' WHEN 1 THEN 'Étranger' WHEN 2 THEN 'Ωμέγα' WHEN 3 THEN 'Языки'
                ELSE 'Ästhetik' END) || iif(i < 5, '', i / 5),
        'C' || (i % 5)
    FROM rows)";

// The IDs are not in the order of registration, as in a shop that goes by barcodes. ?2 is true in the small shop.
const QString titles = R"(
    INSERT INTO Book
    SELECT printf('B%06d', i * 7919 % ?1 + 1), 'C' || (r % 200), title, publisher, name, 1990 + r % 35, price, '1',
        printf('9787%09d', r % 1000000000), '无', substr(title, 3, 2),
        '本书以平实的语言梳理了这一领域的来龙去脉，材料丰富，图文并茂，既可供初学者入门，也可供研究者参考。'
            || iif(i % 100 = 0 OR ?2, '附年表。', ''),
        1000 + r % 50, day || ' 09:00:00'
    FROM rows)";

const QString members = R"(
    INSERT INTO 会员表
    SELECT printf('M%05d', i + 1), '★☆☆☆☆', name, sex, address, '第一中学', '无', phone, '无', day || ' 09:00:00'
    FROM rows)";

// Of ?2 titles.
const QString stockIns = R"(
    INSERT INTO 进书记录
    SELECT printf('S%02d', r % 50 + 1), printf('B%06d', i % ?2 + 1), 10, 5 + r % 400 / 10.0, 1, 50 + r % 400,
        day || ' 09:00:00', '无', NULL
    FROM rows)";

// Of ?2 titles to ?3 members. ?4 is true in the small shop, whose first ?2 sales are on one day and the rest later.
const QString sales = R"(
    INSERT INTO 售书记录
    SELECT printf('B%06d', iif(?4, i, r) % ?2 + 1), 1 + r % 3, iif(i % 3 = 2, 'Guest', printf('M%05d', r / 7 % ?3 + 1)), 0.95,
        round((1 + r % 3) * price * 0.95, 4),
        iif(?4, iif(i < ?2, '2020-6-15', '2025-12-31'), replace(day, '-0', '-')) || '.', '无', NULL
    FROM rows)";

const QString libraryBooks = R"(
    INSERT INTO 图书信息
    SELECT i + 1, title,
        iif(r % 10, substr(title, 1, 4), CASE r % 4 WHEN 0 THEN 'Économie' WHEN 1 THEN 'ÉCONOMIE' WHEN 2 THEN 'Ωμέγα'
            ELSE 'языки' END),
        date('1990-01-01', (r % 12000) || ' days'), price, name, publisher, '', day
    FROM rows)";

const QString libraryReaders = R"(
    INSERT INTO 读者信息 SELECT i + 1, name, sex, 110101199000000000 + i, phone, address, '', day FROM rows)";

} // namespace

void makeShop(const QString& folder, const ShopSize& size)
{
    setup::createShop(folder, "admin");
    book::Shop shop(folder);
    db::Database& db = shop.db;
    db.runScript("PRAGMA cache_size = -500000");
    const qint64 isSmall = size.titles == screenful;
    db::Transaction transaction(db);
    db.run(withRows + suppliers, {50});
    db.run(withRows + categories, {200});
    db.run(withRows + titles, {size.titles, isSmall});
    db.run(withRows + members, {size.members});
    db.run(withRows + stockIns, {size.stockIns, size.titles});
    db.run("INSERT OR REPLACE INTO 图书进价表 SELECT 图书编号, 单价, 进书日期 FROM 进书记录");
    db.run(withRows + sales, {size.sales, size.titles, size.members, isSmall});
    transaction.commit();
}

void makeLibrary(const QString& folder, qint64 books, qint64 readers)
{
    setup::createLibrary(folder, "admin");
    pavrel::Library library(folder);
    db::Transaction transaction(library.db);
    library.db.run(withRows + libraryBooks, {books});
    library.db.run(withRows + libraryReaders, {readers});
    transaction.commit();
}

} // namespace bench
