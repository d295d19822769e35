#include "dao/StoreError.h"

#include "platform/Device.h"

#include <QFileDevice>
#include <QFileInfo>

namespace dao {

StoreError::Cause StoreError::causeOf(int sqliteCode)
{
    // The primary result codes of SQLite, which the extended ones carry in their low byte.
    const int primary = sqliteCode & 0xff;
    // A file system that the system has made read-only refuses to open a file for writing, or to write it.
    constexpr int cannotOpen = 14;  // SQLITE_CANTOPEN
    constexpr int inputOutput = 10; // SQLITE_IOERR
    if ((primary == cannotOpen || primary == inputOutput)
        && platform::device().isReadOnly(platform::device().storageDirectory))
        return Cause::ReadOnly;
    switch (primary) {
    case 13: // SQLITE_FULL
        return Cause::Full;
    case 10: // SQLITE_IOERR, which a write that the system refuses for want of room also gives
        return Cause::WriteFailed;
    case 3: // SQLITE_PERM
    case 8: // SQLITE_READONLY
        return Cause::ReadOnly;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Cause::Damaged;
    default:
        return Cause::Other;
    }
}

StoreError::Cause StoreError::causeOf(const QFileDevice &file)
{
    // Qt's word for a file system without room.
    const bool full = file.error() == QFileDevice::ResourceError;
    return causeOf(std::make_error_code(full ? std::errc::no_space_on_device : std::errc::io_error),
                   file.fileName());
}

StoreError::Cause StoreError::causeOf(std::error_code error, const QString &path)
{
    if (error == std::errc::no_space_on_device)
        return Cause::Full;
    if (error == std::errc::read_only_file_system
        || platform::device().isReadOnly(QFileInfo(path).absolutePath()))
        return Cause::ReadOnly;
    return Cause::WriteFailed;
}

} // namespace dao
