/*
 * Checks that the translations are complete and agree with each other. Keys are gathered from the
 * source tree by pattern and looked up in the compiled bundles, while the `.ts` files are read as
 * XML to compare keys and placeholders with the English ones and to check the French wording. The
 * source tree must therefore be present when the tests run.
 */
#include "Classes/Traducoes.h"
#include "platform/Files.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>
#include <map>
#include <set>

using namespace testing;

namespace {

const QDir project(PROJECT_DIRECTORY);

/// What the pattern's first group captures, over all its matches.
std::set<std::string> captures(const QRegularExpression &pattern, const QString &text)
{
    std::set<std::string> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(match.captured(1).toStdString());
    return found;
}

/// Each key that the sources hold as a literal, with one of the files that use it.
std::map<std::string, std::string> keysInSources()
{
    // The quotes on both sides make the key a whole literal. A key put together at run time, such
    // as "trad." plus a name, is not found.
    const QRegularExpression literal(R"(["'](trad\.\w+)["'])");
    std::map<std::string, std::string> keys;
    QDirIterator files(project.filePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        for (const auto &key : captures(literal, platform::readFile(path).value()))
            keys.emplace(key, project.relativeFilePath(path).toStdString());
    }
    return keys;
}

/// One entry for each message of a language's file: its key followed by its placeholders, as "Key %1 %2".
std::set<std::string> signatures(const QString &language)
{
    // Matches "%1" as well as the localized form "%L1".
    const QRegularExpression placeholder(R"((%L?\d+))");
    QDomDocument document;
    document.setContent(platform::readFile(project.filePath("i18n/resources_" + language + ".ts")).value());
    const QDomNodeList messages = document.elementsByTagName("message");

    std::set<std::string> found;
    QSet<QString> keys;
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QString key = message.attribute("id");
        std::string signature = key.toStdString();
        // Checked here because the set returned below would swallow an exact repeat without a
        // trace.
        EXPECT_FALSE(keys.contains(key)) << signature << " is repeated in " << qPrintable(language);
        keys.insert(key);
        // The captures come sorted and without repeats, so "%1 of %2" and "%2: %1" give the same
        // signature. A language may order its placeholders freely, but must use the same ones.
        for (const auto &name : captures(placeholder, message.firstChildElement("translation").text()))
            signature += " " + name;
        found.insert(signature);
    }
    return found;
}

} // namespace

TEST(Texts, EveryKeyInTheSourcesHasATextInEveryLanguage)
{
    // Without the folder no key would be found, and the loops below would pass with nothing
    // checked.
    ASSERT_TRUE(project.exists("src"));
    const auto keys = keysInSources();

    for (const QString &language : Traducoes::languages) {
        QTranslator bundle;
        ASSERT_TRUE(bundle.load(":/i18n/resources_" + language));
        for (const auto &[key, file] : keys) {
            // A missing key and a blank text both end up empty here. The failure is added without
            // stopping, so one run lists every gap.
            if (bundle.translate(nullptr, key.c_str()).trimmed().isEmpty())
                ADD_FAILURE() << key << " (" << file << ") has no text in " << qPrintable(language);
        }
    }
}

TEST(Texts, AllLanguagesHoldTheSameKeysOnceWithTheSamePlaceholders)
{
    const auto english = signatures("en_US");
    // A file that cannot be parsed yields no messages. This stops two empty sets from passing as
    // equal.
    ASSERT_THAT(english, Not(IsEmpty()));

    for (const QString &language : Traducoes::languages) {
        std::vector<std::string> differences;
        // Needs both ranges sorted, which `std::set` ensures. A key whose placeholders differ
        // shows up twice, once in each form.
        std::ranges::set_symmetric_difference(english, signatures(language), std::back_inserter(differences));
        EXPECT_THAT(differences, IsEmpty()) << "between en_US and " << qPrintable(language);
    }
}

TEST(Texts, FrenchTakesItsOwnApostropheAndNoEntryReadsLikeAnother)
{
    for (const QString &language : Traducoes::languages) {
        QTranslator bundle;
        ASSERT_TRUE(bundle.load(":/i18n/resources_" + language));
        const auto text = [&](const char *key) { return bundle.translate(nullptr, key); };
        // The appointment's options menu copies it; the list's button starts an empty one.
        EXPECT_NE(text("trad.AgendarNovaMarcacao"), text("trad.NovaMarcacao")) << qPrintable(language);
    }

    QDomDocument french;
    french.setContent(platform::readFile(project.filePath("i18n/resources_fr_FR.ts")).value());
    const QDomNodeList translations = french.elementsByTagName("translation");
    for (int i = 0; i < translations.size(); ++i)
        EXPECT_FALSE(translations.at(i).toElement().text().contains('\''))
            << translations.at(i).toElement().text().toStdString();
}
