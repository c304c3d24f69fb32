-- The library's database, schema version 3. A change here needs a new version in databaseFormat (library.h).
--
-- Dates are yyyy-MM-dd. There are no foreign keys: a loan may outlive its book.

CREATE TABLE 读者信息 (
    USER_ID             TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    USER_NAME           TEXT COLLATE NOCASE,
    USER_SEX            TEXT,
    USER_IDENTIFICATION TEXT COLLATE NOCASE UNIQUE,
    USER_TEL            TEXT,
    USER_ADDRESS        TEXT,
    USER_PHOTO          TEXT,
    USER_CHECK_DATE     TEXT
) STRICT;
CREATE INDEX 读者信息_按数值 ON 读者信息 (CAST(USER_ID AS INTEGER));

CREATE TABLE 图书信息 (
    BOOK_ID         TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    BOOK_NAME       TEXT COLLATE NOCASE,
    BOOK_SORT       TEXT COLLATE NOCASE,
    BOOK_DATE       TEXT,
    BOOK_PRICE      REAL CHECK (BOOK_PRICE >= 0),
    BOOK_WRITER     TEXT COLLATE NOCASE,
    BOOK_CONCERN    TEXT COLLATE NOCASE,
    BOOK_REMARK     TEXT,
    BOOK_CHECK_DATE TEXT
) STRICT;
CREATE INDEX 图书信息_按数值 ON 图书信息 (CAST(BOOK_ID AS INTEGER));
CREATE INDEX 图书信息_按类别 ON 图书信息 (BOOK_SORT);

-- One row for each book that is out; a return deletes it.
CREATE TABLE 借阅信息 (
    USER_ID   TEXT NOT NULL COLLATE NOCASE,
    BOOK_ID   TEXT NOT NULL COLLATE NOCASE UNIQUE,
    LEND_DATE TEXT
) STRICT;
CREATE INDEX 借阅信息_按读者 ON 借阅信息 (USER_ID);
CREATE INDEX 借阅信息_按数值 ON 借阅信息 (CAST(BOOK_ID AS INTEGER));

CREATE TABLE 管理员 (
    MANAGER_ID    TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    MANAGER_NAME  TEXT COLLATE NOCASE,
    MANAGER_PASS  TEXT NOT NULL, -- Argon2id hash
    MANAGER_USER  INTEGER,
    MANAGER_BOOK  INTEGER,
    MANAGER_PHOTO TEXT
) STRICT;

-- The distinct categories, which the book query window makes anew.
CREATE TABLE BOOK_SORT (BOOK_SORT TEXT) STRICT;
