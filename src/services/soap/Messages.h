#pragma once

#include <QString>

#include <exception>
#include <filesystem>
#include <functional>

class QIODevice;

namespace soap {

/// What this layer tells the representative is in the application's words, which it is given: it knows
/// nothing of translations, settings or the store. Until they are given, a text is its own key.
struct Messages
{
    /// The text of a translation key in the current language.
    std::function<QString(const char *key)> text;
    /// A line that says why the caller's own step failed, such as storing an answer on a full disk; empty
    /// when nothing said of it would help.
    std::function<QString(const std::exception &error)> trouble;
};

void setMessages(Messages messages);

QString message(const char *key);
QString troubleWith(const std::exception &error);

/// What a write into a file or device that failed is, in the standard library's terms, for `troubleWith`: a
/// file system without room, or another failure of the file's.
std::filesystem::filesystem_error writeFailure(const QIODevice &sink);

} // namespace soap
