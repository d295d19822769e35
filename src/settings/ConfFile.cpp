#include "settings/ConfFile.h"

#include "formats/Amounts.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace settings {
namespace {

void setDamagedFileAside()
{
    QString name = "conf.damaged.xml";
    for (int copy = 2; QFile::exists(platform::storagePath(name)); ++copy)
        name = QString("conf.damaged.%1.xml").arg(copy);
    QFile::rename(ConfFile::path(), platform::storagePath(name));
}

/// Qt's DOM overflows the stack on deep nesting, and entities would not survive a save.
bool isPlainXml(const QByteArray &content)
{
    constexpr int maxDepth = 64;
    QXmlStreamReader xml(content);
    for (int depth = 0; !xml.atEnd(); xml.readNext()) {
        depth += xml.isStartElement() - xml.isEndElement();
        if (depth > maxDepth || !xml.entityDeclarations().isEmpty())
            return false;
    }
    return !xml.hasError();
}

/// A pasted control character would make the file unreadable at the next start.
QString withoutControlCharacters(QString text)
{
    return text.removeIf(
        [](QChar c) { return (c < ' ' && c != '\t' && c != '\n') || c.unicode() >= 0xFFFE; });
}

} // namespace

ConfFile::ConfFile(const QList<Setting> &settings)
{
    m_document.appendChild(m_document.createElement("data")).appendChild(m_document.createElement("service"));
    for (const auto &[key, value] : settings)
        set(key, value);
}

ConfFile::ConfFile(const QDomDocument &document) : m_document(document) {}

QString ConfFile::path()
{
    return platform::storagePath("conf.xml");
}

std::optional<ConfFile> ConfFile::read()
{
    // A real file holds a few dozen short values. One far larger is no settings file, and would take minutes
    // and gigabytes to read.
    constexpr qint64 maxSize = 1 << 20;
    const QFileInfo info(path());
    if (!info.exists())
        return std::nullopt;
    // Opening a named pipe or a device would wait for whoever writes to it, before the window shows.
    const bool readable = info.isFile() && info.size() <= maxSize;
    const QByteArray content = readable ? platform::readFile(path()).value_or("") : "";
    if (QDomDocument document; !content.isEmpty() && isPlainXml(content) && document.setContent(content)) {
        if (ConfFile file(document); !file.service().isNull())
            return file;
    }
    setDamagedFileAside();
    return std::nullopt;
}

bool ConfFile::update(const QList<Setting> &settings)
{
    auto file = read();
    if (!file)
        return false;
    for (const auto &[key, value] : settings)
        file->set(key, value);
    return file->save();
}

bool ConfFile::contains(const QString &key) const
{
    return !service().firstChildElement(key).isNull();
}

QString ConfFile::text(const QString &key) const
{
    if (!contains(key))
        return {};
    const QString value = service().firstChildElement(key).text().trimmed();
    return value.isNull() ? "" : value;
}

int ConfFile::number(const QString &key) const
{
    return formats::toWhole(text(key).toDouble());
}

void ConfFile::set(const QString &key, const QString &value)
{
    QDomElement element = contains(key) ? service().firstChildElement(key) : append(key);
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    if (!value.isEmpty())
        element.appendChild(m_document.createTextNode(withoutControlCharacters(value)));
}

QDomElement ConfFile::append(const QString &key)
{
    return service().appendChild(m_document.createElement(key)).toElement();
}

bool ConfFile::save() const
{
    QDomDocument root; // without the declaration that the file was read with
    root.appendChild(root.importNode(m_document.documentElement(), true));
    return platform::writeFile(path(), R"(<?xml version="1.0" encoding="UTF-8"?>)" + root.toByteArray(2));
}

QDomElement ConfFile::service() const
{
    return m_document.documentElement().firstChildElement("service");
}

} // namespace settings
