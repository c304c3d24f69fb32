/*
 * Builds the data layer's errors, each opening with a Chinese sentence for the user. For engine
 * failures, meaningOf picks that sentence by result code, and fromEngine appends the engine's
 * words and sets the flags that callers query. Errors built straight from a description leave
 * every flag false.
 */
#include "platform/db/error.h"

#include "platform/db/journal_check.h"

#include <QDir>
#include <sqlite3.h>

namespace db {
namespace {

const char* meaningOf(int code)
{
    // Whole codes are matched first, since SQLITE_IOERR_DELETE and SQLITE_READONLY_DIRECTORY would
    // otherwise get the broader texts of their primary codes below.
    switch (code) {
    case journalRefused:
        return "程序上次异常结束时，数据库文件已损坏，最后的操作可能已部分丢失。请用备份恢复数据库。";
    case journalUnopenable:
        return "无法读写数据库的日志文件，请检查它的权限。";
    case journalNotAFile:
        return "数据库的日志文件不是普通文件，请查看并移走它。";
    case SQLITE_IOERR_DELETE:
    case SQLITE_READONLY_DIRECTORY:
        return "数据库所在的文件夹必须可以写入，程序要在其中建立和删除日志文件。";
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, or 2 *
    // 256 + 5, and masks to SQLITE_BUSY, 5.
    switch (code & 0xFF) {
    case SQLITE_CANTOPEN:
        return "找不到数据库文件，或无法打开它。";
    case SQLITE_NOTADB:
        return "该文件不是本程序的数据库。";
    case SQLITE_CORRUPT:
        return "数据库文件已损坏。";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "数据库正被其他程序锁定，请稍后重试。";
    case SQLITE_FULL:
        return "磁盘已满，无法写入数据库。";
    case SQLITE_IOERR:
        return "无法读写数据库文件，磁盘可能已满或有故障。";
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return "数据库文件不可写入。";
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
        return "数据库不接受所填写的值。";
    default:
        return "数据库操作失败。";
    }
}

} // namespace

Error::Error(const QString& description)
    : std::runtime_error(description.toStdString())
{
}

Error Error::fromEngine(int code, const QString& engineWords)
{
    Error error(QString(meaningOf(code)) + '\n' + engineWords);
    error.m_isLock = (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
    // SQLite reports this overflow under the general SQLITE_ERROR, so only the exact message tells
    // it apart.
    error.m_isOverflow = code == SQLITE_ERROR && engineWords == "integer overflow";
    error.m_isDamage = (code & 0xFF) == SQLITE_CORRUPT;
    return error;
}

Error Error::valueRefused(const QString& reason)
{
    // SQLITE_MISMATCH selects the text about values that the database does not accept, and sets no
    // flag.
    return fromEngine(SQLITE_MISMATCH, reason);
}

Error Error::rowMissing()
{
    return Error("数据库中找不到所需的记录，它可能已被删除。");
}

Error Error::journalNotAFile(const QString& journalPath)
{
    const char* what = nullptr;
    // The path is looked at afresh here, so what stands there may have changed since the journal
    // was refused. The default also covers what cannot be classified.
    switch (whatStandsAt(journalPath)) {
    case Standing::Folder:
        what = "数据库的日志文件是一个文件夹，不是普通文件，程序不能用它恢复数据库。请查看并移走它。";
        break;
    case Standing::Pipe:
        what = "数据库的日志文件是一个命名管道，不是普通文件，程序不能用它恢复数据库。请查看并移走它。";
        break;
    case Standing::Device:
        what = "数据库的日志文件是一个设备文件，不是普通文件，程序不能用它恢复数据库。请查看并移走它。";
        break;
    case Standing::Link:
        what = "数据库的日志文件是一个符号链接，不是普通文件，程序不能用它恢复数据库。请查看并移走它。";
        break;
    case Standing::BrokenLink:
        what = "数据库的日志文件是一个无效的符号链接，不是普通文件，程序不能用它恢复数据库。请查看并移走它。";
        break;
    case Standing::Socket:
        what = "数据库的日志文件是一个套接字，不是普通文件，程序不能用它恢复数据库。请查看并移走它。";
        break;
    default:
        what = meaningOf(db::journalNotAFile); // gone by now
        break;
    }
    return Error(QString(what) + '\n' + QDir::toNativeSeparators(journalPath));
}

RowMissing::RowMissing()
    : Error(rowMissing())
{
}

RowChanged::RowChanged(Refused refused)
    : Error(refused == Refused::Save
            ? "该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。"
            : "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。")
{
}

} // namespace db
