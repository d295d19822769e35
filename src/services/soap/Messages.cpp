#include "services/soap/Messages.h"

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

} // namespace soap
