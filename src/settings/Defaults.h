#pragma once

#include "settings/ConfFile.h"

namespace settings {

/// The photo cache of a cloud-storage application, under the two mount points that devices give it.
inline const QString sampleAlbum =
    "/mnt/sdcard/Android/data/com.dropbox.android/cache/thumbs/Photos/Sample Album/";
inline const QString storageSampleAlbum =
    "/mnt/storage/sdcard/Android/data/com.dropbox.android/cache/thumbs/Photos/Sample Album/";

/// The address in use between the creation of the settings file and its first reading.
QString fallbackServiceAddress();

/// The settings of a new installation.
ConfFile templateFile(const QString &identifier);

/// The oldest layout, in English, for a text that is needed before any settings exist.
ConfFile reducedFile(const QString &identifier);

/// Appends the keys that later versions added. False when the file needed none.
bool upgrade(ConfFile &file);

} // namespace settings
