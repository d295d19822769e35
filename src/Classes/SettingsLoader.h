#pragma once

namespace settings {
class ConfFile;
}

/// Unless a service address is loaded already: creates conf.xml or brings it up to date, and loads it into
/// the global state.
void loadSettings();

/// Loads who the representative is and where the back office and the pictures are.
void loadConnectionSettings(const settings::ConfFile &file);

/// Loads the article order and the order-detail mode.
void loadDisplaySettings(const settings::ConfFile &file);

/// Loads the settings and rights that the back office sends at log-in.
void loadBackOfficeSettings(const settings::ConfFile &file);
