#pragma once

#include "platform/db/patterns.h"
#include "platform/db/row_list.h"

// What the grids show.
namespace book::listing {

inline const QString everyTitleId = "SELECT 图书编号 FROM Book ORDER BY 1";

inline const db::Listing catalogue{.source = "读者查询", .key = {"图书编号"}, .keyQuery = everyTitleId};
inline const db::Listing members{.source = "会员表", .key = {"rowid"}, .order = "rowid"};
inline const db::Listing staff{.source = "员工信息", .key = {"员工帐号"}};
inline const db::Listing suppliers{.source = "供应商", .key = {"rowid"}, .order = "rowid"};
inline const db::Listing feedback{.source = "反馈信息",
    .key = {"流水号"},
    .order = "流水号 DESC",
    .columns = "姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息, 反馈日期"};

inline const db::Listing stockIns{.source = "进书查询", .key = {"流水号"}};
inline const db::Listing sales{.source = "售书查询", .key = {"流水号"}};
inline const db::Listing returns{.source = "退货查询", .key = {"流水号"}};
inline const db::Listing salesWithCost{.source = "基本统计", .key = {"流水号"}};

inline const db::Listing stockByTitle{.source = "库存统计", .key = {"图书编号"}, .keyQuery = everyTitleId};
// A title's sales under IDs that differ only in the case of their letters, such as another program's "a1" beside
// "A1", are one row, as in the lists of single sales. A row's key is the IDs that it sums, in a JSON array.
inline const db::Listing salesByTitle{.source = "售书统计",
    .key = {"图书编号"},
    .keyQuery = "SELECT json_group_array(图书编号) FROM ("
                "SELECT 图书编号 COLLATE BINARY AS 图书编号, sum(数量) AS 数量 FROM 售书记录 GROUP BY 1"
                ") GROUP BY caseless(图书编号) ORDER BY sum(数量) DESC",
    .rowQuery =
        "SELECT coalesce(Book.图书编号, 各书.图书编号) AS 图书编号, 书名, 作者, 出版社, 总数量, 总金额 FROM ("
        "SELECT json_extract(?1, '$[0]') AS 图书编号, sum(数量) AS 总数量, "
        "sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER)) / 10000.0 AS 总金额 FROM 售书记录 "
        "WHERE 图书编号 COLLATE BINARY IN (SELECT value FROM json_each(?1)) HAVING count(*) > 0"
        ") AS 各书 LEFT JOIN Book ON Book.图书编号 = 各书.图书编号"};
inline const db::Listing returnsBySupplier{.source = "退货统计", .key = {"供应商编号", "图书编号"}};

inline const QStringList searchFields{
    "图书编号", "关键词", "书名", "作者", "出版社", "图书分类", "ISBN", "内容简介"};

/// The longest keyword that a search can take: it is searched for between two wildcards.
inline constexpr int longestKeyword = db::longestPatternText(2);
/// The titles whose `field`, one of searchFields, contains the keyword. "%" and "_" in it are wildcards.
db::Listing search(const QString& field, const QString& keyword);
db::Listing purchasesOf(const QString& card);

} // namespace book::listing
