#pragma once

#include "settings/ConfFile.h"

namespace settings {

/// The photo cache of a cloud-storage application, under the two mount points that devices give it.
inline const QString sampleAlbum =
    "/mnt/sdcard/Android/data/com.dropbox.android/cache/thumbs/Photos/Sample Album/";
inline const QString storageSampleAlbum =
    "/mnt/storage/sdcard/Android/data/com.dropbox.android/cache/thumbs/Photos/Sample Album/";

/// An images folder that is relative lies in the application storage directory, which every system lets the
/// application write; this one is the default where no other folder may be written.
inline const QString ownImagesFolder = "images/";

/// The folder that the settings screen offers for the pictures that the synchronisation downloads.
QString downloadFolder();

/// The images folder of a new installation: "LOCAL" on iOS, where the pictures lie in the application
/// storage directory; the photo cache where the system lets an application write it; else `ownImagesFolder`.
QString newImagesFolder(const QString &photoCache);

/// The address in use between the creation of the settings file and its first reading.
QString fallbackServiceAddress();

/// The settings of a new installation.
ConfFile templateFile(const QString &identifier);

/// The oldest layout, in English, for a text that is needed before any settings exist.
ConfFile reducedFile(const QString &identifier);

/// Appends the keys that later versions added. False when the file needed none.
bool upgrade(ConfFile &file);

} // namespace settings
