#pragma once

#include "settings/ConfFile.h"

/// conf.xml has this one owner, which the screens, the log-in and the translation lookup call: each function
/// reads the file afresh, changes and saves it when it changes anything, and puts what it read or saved into
/// the global state. So no writer undoes another's change with an older copy of the file.
namespace conf {

/// At start, unless a service address is loaded already: creates conf.xml or brings it up to date, and loads
/// it into the global state.
void load();

/// For the first translation: loads the language and the connection settings, and writes the oldest layout
/// when there is no file, as the language is needed before anything else.
void loadForTexts();

/// For the settings screen: loads what it shows, when there is a file.
void loadForSettingsScreen();

/// What the settings screen saves.
struct ScreenSettings
{
    QString lingua;
    QString webservice;
    QString nome;
    QString imagens;
    QString email;
    bool ordemCodigo = false;
    bool detalhesTamanho = false;
};

enum class Saved { Yes, NoFile, Failed };

/// The global state takes the settings only when they are saved.
Saved saveSettingsScreen(const ScreenSettings &settings);

/// The representative's name and e-mail, from the first run. The global state takes them only when they are
/// saved.
bool saveRepresentative(const QString &nome, const QString &email);

/// The settings of a log-in answer, key by key. False without a file, when nothing happens; otherwise the
/// global state takes them, also when they cannot be saved.
bool saveBackOfficeSettings(const QList<settings::Setting> &settings);

/// Whether the articles show as picture pages or as a list. The global state takes it whether or not it is
/// saved.
void savePresentation(bool catalogo);

/// The identifier of a device whose system gives no hardware address that tells it from others: the one kept
/// in the file, or else one made now from the present moment and kept.
QString ownDeviceIdentifier();

} // namespace conf
