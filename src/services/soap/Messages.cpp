/*
 * Holds one process-wide set of wording callbacks: setMessages replaces both together, and message
 * and troubleWith look them up at each call, so a replacement shows from the next text on.
 */
#include "services/soap/Messages.h"

#include <QFileDevice>

namespace soap {
namespace {

Messages &given()
{
    static Messages messages;
    return messages;
}

} // namespace

void setMessages(Messages messages)
{
    given() = std::move(messages);
}

QString message(const char *key)
{
    return given().text ? given().text(key) : QString(key);
}

QString troubleWith(const std::exception &error)
{
    return given().trouble ? given().trouble(error) : QString();
}

std::filesystem::filesystem_error writeFailure(const QIODevice &sink)
{
    const auto *file = qobject_cast<const QFileDevice *>(&sink);
    // The error that Qt gives a write for want of room.
    const bool full = file && file->error() == QFileDevice::ResourceError;
    // A sink that is no file gives an empty path and counts as an I/O error.
    return {sink.errorString().toStdString(), file ? file->fileName().toStdString() : "",
            std::make_error_code(full ? std::errc::no_space_on_device : std::errc::io_error)};
}

} // namespace soap
