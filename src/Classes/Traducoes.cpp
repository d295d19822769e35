/*
 * Finds the text of a key in the current language and puts storage errors into such texts. Each
 * look-up asks currentLanguage() again and then takes that language's bundle, so a change of
 * Lingua shows from the next look-up on. storeTrouble and fileTrouble first reduce an error to a
 * StoreError cause, for which troubleOf picks the text.
 */
#include "Classes/Traducoes.h"

#include "Classes/Settings.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/StoreError.h"

#include <filesystem>
#include <map>

namespace {

QString currentLanguage()
{
    if (varGlobal().Lingua().isNull())
        conf::loadForTexts();
    return Traducoes::languages.contains(varGlobal().Lingua()) ? varGlobal().Lingua() : "en_US";
}

const QTranslator &bundle(const QString &language)
{
    // A map leaves its elements where they are when it grows, so the references handed out stay
    // valid after another language is added.
    static std::map<QString, QTranslator> bundles;
    QTranslator &translator = bundles[language];
    // A translator that is still empty has not been loaded, so each language is loaded at its
    // first use.
    if (translator.isEmpty() && !translator.load(":/i18n/resources_" + language))
        qFatal("The texts of %s are not built in", qPrintable(language));
    return translator;
}

} // namespace

QString Traducoes::Traduz(const char *key)
{
    const QString text = bundle(currentLanguage()).translate(nullptr, key);
    return text.isNull() ? key : text;
}

QLocale Traducoes::locale()
{
    return QLocale(currentLanguage());
}

// A null string tells Qt that this translator has no answer, and Qt goes on to its other
// translators or the source text.
QString Traducoes::translate(const char *context, const char *key, const char *, int) const
{
    // Qt's own texts come with a context, ours with none.
    return context && *context ? QString() : Traduz(key);
}

namespace {

QString troubleOf(dao::StoreError::Cause cause)
{
    using Cause = dao::StoreError::Cause;
    switch (cause) {
    case Cause::Full:
        return Traduz("trad.ArmazenamentoCheio");
    case Cause::WriteFailed:
        return Traduz("trad.ArmazenamentoFalhou");
    case Cause::ReadOnly:
        return Traduz("trad.ArmazenamentoSoLeitura");
    case Cause::Damaged:
        return Traduz("trad.BaseDanificada");
    case Cause::Other:
        break;
    }
    return {};
}

} // namespace

QString storeTrouble(const std::exception &error)
{
    if (const auto *storeError = dynamic_cast<const dao::StoreError *>(&error))
        return troubleOf(storeError->cause());
    if (const auto *fileError = dynamic_cast<const std::filesystem::filesystem_error *>(&error))
        return troubleOf(
            dao::StoreError::causeOf(fileError->code(), QString::fromStdString(fileError->path1())));
    return {};
}

QString fileTrouble(const QFileDevice &file)
{
    return troubleOf(dao::StoreError::causeOf(file));
}
