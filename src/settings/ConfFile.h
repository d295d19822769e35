#pragma once

#include <QDomDocument>
#include <QList>

#include <optional>

namespace settings {

struct Setting
{
    QString key;
    QString value;
};

/// The settings file conf.xml, read and written whole. Where a key occurs twice, the first one counts.
class ConfFile
{
public:
    /// A document that is not on disk until it is saved.
    explicit ConfFile(const QList<Setting> &settings);

    static QString path();

    /// Nothing when the file is missing. A file that makes no sense, or is far larger than any settings file,
    /// is renamed to "conf.damaged.xml", for whoever wants to recover it, and counts as missing.
    static std::optional<ConfFile> read();

    /// Sets these keys in the file. False when there is no file or it could not be written.
    static bool update(const QList<Setting> &settings);

    bool contains(const QString &key) const;
    /// Without the white space around it; a null text when the key is missing.
    QString text(const QString &key) const;
    /// 0 when the key is missing, empty or not a number.
    int number(const QString &key) const;

    void set(const QString &key, const QString &value);
    /// Adds an empty element at the end, even when the key is there already.
    QDomElement append(const QString &key);

    bool save() const;

private:
    explicit ConfFile(const QDomDocument &document);
    QDomElement service() const;

    QDomDocument m_document;
};

} // namespace settings
