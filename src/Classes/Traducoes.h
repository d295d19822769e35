#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

class QFileDevice;

/// The texts of the five languages. Installed as the application's translator, it answers the layouts'
/// `qsTrId` as well, so they follow `Lingua` just as `Traduz` does.
class Traducoes : public QTranslator
{
public:
    static inline const QStringList languages = {"en_US", "de_DE", "fr_FR", "pt_BR", "es_ES"};

    /// The text of a key in the current language, in English when that language is unknown. A key without
    /// a text comes back as it is. The first look-up of the process reads the language from conf.xml.
    static QString Traduz(const char *key);

    /// The current language, for the names of months and days.
    static QLocale locale();

    QString translate(const char *context, const char *key, const char *, int) const override;
    bool isEmpty() const override { return false; }
};

inline QString Traduz(const char *key)
{
    return Traducoes::Traduz(key);
}

/// Why the store failed, in the representative's words, for a line under what failed: its storage is full or
/// read-only, or its file is damaged. Empty when nothing said of it would help.
QString storeTrouble(const std::exception &error);
/// The same for a file that could not be opened or written: the storage is full, read-only, or failed.
QString fileTrouble(const QFileDevice &file);
