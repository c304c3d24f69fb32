-- The bookshop's database, schema version 3. A change here needs a new version in databaseFormat (shop.h).
--
-- Money is in yuan, rounded to four decimals. It stays below 1,000,000,000, because a barcode scanned into an
-- amount box could never be taken back. There are no foreign keys: a record may outlive the row that it names.

-- Accounts

CREATE TABLE Admin (
    用户ID   TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    用户密码 TEXT NOT NULL,           -- Argon2id hash
    用户身份 TEXT NOT NULL CHECK (用户身份 <> ''),
    密码副本 TEXT NOT NULL DEFAULT '' -- the password as typed, sealed with a key that lies outside this file
) STRICT;

CREATE TABLE 会员表 (
    会员卡号 TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    会员等级 TEXT,
    姓名     TEXT COLLATE NOCASE,
    性别     TEXT,
    地址     TEXT,
    单位     TEXT,
    电子邮件 TEXT,
    电话     TEXT,
    人生格言 TEXT,
    注册日期 TEXT
) STRICT;

CREATE TABLE 员工表 (
    员工帐号 TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    姓名     TEXT COLLATE NOCASE,
    性别     TEXT,
    地址     TEXT,
    手机     TEXT,
    电子邮件 TEXT,
    电话     TEXT,
    人生格言 TEXT,
    创建日期 TEXT
) STRICT;

-- The shop

CREATE TABLE 会员政策 (
    会员级别 TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    会员标准 INTEGER CHECK (会员标准 >= 0 AND 会员标准 < 1e9),
    打折     REAL CHECK (打折 > 0 AND 打折 <= 1),
    赠送礼品 TEXT,
    备注     TEXT
) STRICT;

CREATE TABLE 书店简介 (
    书店名称 TEXT,
    书店简介 TEXT,
    电话     TEXT,
    手机     TEXT,
    电子邮件 TEXT,
    网址     TEXT,
    地址     TEXT,
    联系人   TEXT,
    备注     TEXT
) STRICT;

CREATE TABLE 反馈信息 (
    姓名     TEXT NOT NULL COLLATE NOCASE,
    身份     TEXT,
    性别     TEXT,
    单位     TEXT,
    地址     TEXT,
    电子邮件 TEXT,
    反馈信息 TEXT NOT NULL,
    反馈日期 TEXT,
    流水号   INTEGER PRIMARY KEY AUTOINCREMENT -- never reused, so an open dialog cannot change the wrong message
) STRICT;

-- The catalogue

CREATE TABLE 供应商 (
    供应商编号 TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    供应商     TEXT COLLATE NOCASE,
    地址       TEXT,
    网址       TEXT,
    联系人     TEXT,
    电话       TEXT,
    传真       TEXT,
    电子邮件   TEXT,
    单位简介   TEXT
) STRICT;

CREATE TABLE 图书分类 (
    图书分类号   TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    图书分类     TEXT NOT NULL COLLATE NOCASE UNIQUE,
    所属父类编号 TEXT NOT NULL COLLATE NOCASE -- a top-level category holds its own ID
) STRICT;

CREATE TABLE Book (
    图书编号   TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    图书分类号 TEXT COLLATE NOCASE,
    书名       TEXT COLLATE NOCASE,
    出版社     TEXT COLLATE NOCASE,
    作者       TEXT COLLATE NOCASE,
    出版日期   TEXT,
    定价       REAL CHECK (定价 >= 0 AND 定价 < 1e9),
    版次       TEXT,
    ISBN       TEXT,
    丛书       TEXT,
    关键词     TEXT,
    内容简介   TEXT,
    库存量     INTEGER NOT NULL DEFAULT 0 CONSTRAINT 库存不足 CHECK (库存量 >= 0),
    入库时间   TEXT
) STRICT;
CREATE INDEX Book_按分类 ON Book (图书分类号, 图书编号);

-- Postings, which are only ever appended

CREATE TABLE 进书记录 (
    供应商编号 TEXT NOT NULL COLLATE NOCASE,
    图书编号   TEXT NOT NULL COLLATE NOCASE,
    数量       INTEGER NOT NULL CHECK (数量 >= 0),
    单价       REAL CHECK (单价 >= 0 AND 单价 < 1e9),
    折扣       REAL NOT NULL CHECK (折扣 > 0 AND 折扣 <= 1),
    金额       REAL NOT NULL CHECK (金额 >= 0 AND 金额 < 1e9),
    进书日期   TEXT,
    备注       TEXT,
    流水号     INTEGER PRIMARY KEY
) STRICT;
CREATE INDEX 进书记录_按图书 ON 进书记录 (图书编号, 供应商编号);

CREATE TABLE 图书进价表 (
    图书编号 TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    进价     REAL CHECK (进价 >= 0 AND 进价 < 1e9),
    进书日期 TEXT
) STRICT, WITHOUT ROWID;

CREATE TABLE 售书记录 (
    图书编号 TEXT NOT NULL COLLATE NOCASE,
    数量     INTEGER NOT NULL CHECK (数量 >= 0),
    会员卡号 TEXT NOT NULL COLLATE NOCASE,
    实际打折 REAL NOT NULL CHECK (实际打折 > 0 AND 实际打折 <= 1),
    实收金额 REAL NOT NULL CHECK (实收金额 >= 0 AND 实收金额 < 1e9),
    日期     TEXT NOT NULL COLLATE NOCASE, -- "2006-9-5."
    备注     TEXT,
    流水号   INTEGER PRIMARY KEY
) STRICT;
-- Each covers its sums: of a member, of a period, of a title. Groups are formed by BINARY, because only then
-- does SQLite find a single group by its index; postings store an ID exactly as its own table does.
CREATE INDEX 售书记录_按会员 ON 售书记录 (会员卡号, 实收金额);
CREATE INDEX 售书记录_按日期 ON 售书记录 (日期, 图书编号, 数量, 实收金额);
CREATE INDEX 售书记录_按图书 ON 售书记录 (图书编号 COLLATE BINARY, 数量, 实收金额);

CREATE TABLE 退货记录 (
    供应商编号 TEXT NOT NULL COLLATE NOCASE,
    图书编号   TEXT NOT NULL COLLATE NOCASE,
    进价       REAL NOT NULL CHECK (进价 >= 0 AND 进价 < 1e9),
    退货数量   INTEGER NOT NULL CHECK (退货数量 >= 0),
    金额       REAL NOT NULL CHECK (金额 >= 0 AND 金额 < 1e9),
    退货原因   TEXT NOT NULL,
    退货日期   TEXT,
    备注       TEXT,
    流水号     INTEGER PRIMARY KEY
) STRICT;
CREATE INDEX 退货记录_按供应商 ON 退货记录 (供应商编号 COLLATE BINARY, 图书编号 COLLATE BINARY);

-- Views. Names come by LEFT JOIN on a key, which SQLite leaves out when a list reads only its row keys.
-- Money is summed in whole ten-thousandths, since a million doubles do not add up exactly.

CREATE VIEW 读者查询 AS
SELECT 图书编号, 关键词, 书名, 作者, 出版社, 图书分类, ISBN, 内容简介, 定价, 库存量
FROM Book LEFT JOIN 图书分类 USING (图书分类号)
ORDER BY 图书编号;

CREATE VIEW 员工信息 AS
SELECT 员工帐号, 用户身份, 姓名, 性别, 手机, 电话, 地址, 电子邮件, 人生格言, 创建日期
FROM 员工表 JOIN Admin ON 用户ID = 员工帐号
ORDER BY 员工表.rowid;

CREATE VIEW 客户反馈 AS
SELECT 姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息, 反馈日期, 流水号
FROM 反馈信息
ORDER BY 流水号;

CREATE VIEW 进书查询 AS
SELECT 流水号, 进书日期, 供应商编号, 供应商, 图书编号, 书名, 数量, 单价, 折扣, 金额, 备注
FROM 进书记录 LEFT JOIN 供应商 USING (供应商编号) LEFT JOIN Book USING (图书编号)
ORDER BY 流水号 DESC;

CREATE VIEW 售书查询 AS
SELECT 流水号, 日期, 图书编号, 书名, 数量, 会员卡号, 姓名, 实际打折, 实收金额, 备注
FROM 售书记录 LEFT JOIN Book USING (图书编号) LEFT JOIN 会员表 USING (会员卡号)
ORDER BY 流水号 DESC;

CREATE VIEW 退货查询 AS
SELECT 流水号, 退货日期, 供应商编号, 供应商, 图书编号, 书名, 进价, 退货数量, 金额, 退货原因, 备注
FROM 退货记录 LEFT JOIN 供应商 USING (供应商编号) LEFT JOIN Book USING (图书编号)
ORDER BY 流水号 DESC;

CREATE VIEW 基本统计 AS
SELECT 流水号, 日期, 图书编号, 书名, 会员卡号, 姓名, 数量, 实际打折, 实收金额, 进价
FROM 售书记录
    LEFT JOIN Book USING (图书编号) LEFT JOIN 会员表 USING (会员卡号) LEFT JOIN 图书进价表 USING (图书编号)
ORDER BY 流水号 DESC;

CREATE VIEW 库存统计 AS
SELECT 图书编号, 书名, 作者, 出版社, 图书分类, 定价, 库存量
FROM Book LEFT JOIN 图书分类 USING (图书分类号)
ORDER BY 图书编号;

CREATE VIEW 售书统计 AS
SELECT 各书.图书编号, 书名, 作者, 出版社, 总数量, 总金额
FROM (
    SELECT 图书编号 COLLATE BINARY AS 图书编号,
        sum(数量) AS 总数量, sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER)) / 10000.0 AS 总金额
    FROM 售书记录 GROUP BY 1
) AS 各书
    LEFT JOIN Book ON Book.图书编号 = 各书.图书编号
ORDER BY 总数量 DESC;

CREATE VIEW 退货统计 AS
SELECT 各项.供应商编号, 供应商, 各项.图书编号, 书名, 总数量, 总金额
FROM (
    SELECT 供应商编号 COLLATE BINARY AS 供应商编号, 图书编号 COLLATE BINARY AS 图书编号,
        sum(退货数量) AS 总数量, sum(CAST(金额 * 10000 + 0.5 AS INTEGER)) / 10000.0 AS 总金额
    FROM 退货记录 GROUP BY 1, 2
) AS 各项
    LEFT JOIN 供应商 ON 供应商.供应商编号 = 各项.供应商编号 LEFT JOIN Book ON Book.图书编号 = 各项.图书编号
ORDER BY 各项.供应商编号, 各项.图书编号;
