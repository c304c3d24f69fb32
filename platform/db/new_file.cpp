/*
 * Content goes to a temporary file beside the target, is flushed and then renamed, so the target's
 * name appears only once the content is complete. The check for an existing file up front merely
 * saves work; the rename decides who was first.
 */
#include "platform/db/new_file.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace db {
namespace {

void flushToDisk([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_UNIX
    if (const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC); file >= 0) {
        ::fsync(file);
        ::close(file);
    }
#endif
}

} // namespace

bool createPrivateFile(const QString& path, const std::function<void(const QString&)>& fill)
{
    if (QFileInfo::exists(path))
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    QTemporaryFile draft(path + ".XXXXXX"); // mode 0600
    if (!QDir().mkpath(folder) || !draft.open())
        throw Error("无法创建文件：" + path);
    fill(draft.fileName());
    flushToDisk(draft.fileName());
    if (!draft.rename(path)) { // never replaces
        if (QFileInfo::exists(path))
            return false;
        throw Error("无法创建文件：" + path + '\n' + draft.errorString());
    }
    // The draft object now goes by the final name, and its destructor would otherwise delete that
    // file.
    draft.setAutoRemove(false);
    flushToDisk(folder);
    return true;
}

} // namespace db
