#pragma once

#include <QXmlStreamWriter>

#include <functional>

namespace backoffice {

inline const QString serviceNamespace = "http://backoffice.olvamo.example/sales/";
inline const QString actionPrefix = "urn:olvamo:sales:";
inline const QString envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline const QString schemaNamespace = "http://www.w3.org/2001/XMLSchema";
inline const QString diffgramNamespace = "urn:schemas-microsoft-com:xml-diffgram-v1";

/// Writes a document in code that is nested as the document is. Prefixes and their declarations are written
/// as they are given.
class Xml
{
public:
    using Attributes = std::initializer_list<std::pair<QString, QString>>;
    using Content = std::function<void()>;

    Xml() { m_writer.writeProcessingInstruction("xml", R"(version="1.0" encoding="utf-8")"); }

    void element(const QString &name, Attributes attributes, const Content &content = {})
    {
        m_writer.writeStartElement(name);
        for (const auto &[key, value] : attributes)
            m_writer.writeAttribute(key, value);
        if (content)
            content();
        m_writer.writeEndElement();
    }

    void text(const QString &name, const QString &text)
    {
        m_writer.writeStartElement(name);
        if (!text.isEmpty())
            m_writer.writeCharacters(text);
        m_writer.writeEndElement();
    }

    QByteArray bytes() const { return m_document.toUtf8(); }

private:
    QString m_document;
    QXmlStreamWriter m_writer{&m_document};
};

} // namespace backoffice
