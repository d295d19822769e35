#include "catalogue/Pictures.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ArtigoDAO.h"
#include "formats/Cells.h"
#include "formats/Texts.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <QDir>
#include <QSet>

namespace catalogue {

namespace {

constexpr int maxPictures = 10;
const QString extension = ".jpg";

/// The columns of a picture answer, by picture index.
const QStringList pictureColumns = {"Imagem",  "Imagem2", "Imagem3", "Imagem4",
                                    "Imagem5", "Imagem6", "Imagem7", "Imagem8"};

/// The one folder in which the pictures are written, read and cleared, whether or not the folder's setting
/// ends with a separator: the application storage directory on iOS, and elsewhere the images folder, which
/// lies inside the application storage directory when it is relative: a "../" that would climb out of it
/// stays at its top, as clearing then finds the pictures where they were written.
QString picturesFolder()
{
    const QString storage = platform::device().storageDirectory;
    QString folder = QDir::cleanPath(platform::isIos() ? QString() : varGlobal().Imagens());
    if (!QDir::isRelativePath(folder))
        return folder;
    while (folder == ".." || folder.startsWith("../"))
        folder = folder.mid(3);
    return QDir::cleanPath(storage + '/' + folder);
}

QString fileName(const QString &codigo, int index)
{
    const QString suffix = index == 0 ? "" : '@' + QString::number(index);
    return formats::DevolveCodigoImagem(codigo) + suffix + extension;
}

/// Empty for a code, such as "../x" or "a/b", whose file would not lie in the pictures folder itself.
QString picturePath(const QString &codigo, int index)
{
    const QString folder = picturesFolder();
    const QString path = QDir::cleanPath(folder + '/' + fileName(codigo, index));
    return !codigo.isEmpty() && QFileInfo(path).path() == folder ? path : QString();
}

} // namespace

QUrl picture(const QString &codigo, int index)
{
    const QString path = picturePath(codigo, index);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    // The photo cache keeps each picture in a folder that is named like its file.
    return QUrl::fromLocalFile(varGlobal().ImagensDrop() ? path + "/large.jpg" : path);
}

QUrl mainPicture(const QString &codigo)
{
    const QUrl found = picture(codigo, 0);
    return found.isEmpty() ? fallbackPicture : found;
}

QList<QUrl> pictures(const QString &codigo)
{
    QList<QUrl> found;
    for (int index = 0; index < maxPictures; ++index) {
        const QUrl next = picture(codigo, index);
        if (next.isEmpty())
            break;
        found << next;
    }
    return found;
}

void createImagesFolder()
{
    if (!platform::isIos())
        QDir().mkpath(picturesFolder());
}

int storePictures(const formats::Table &answer)
{
    if (answer.isEmpty())
        return 0;
    const QString codigo = formats::cellText(answer[0]["Codigo"]);
    bool written = false;
    int unwritten = 0;
    for (int index = 0; index < pictureColumns.size(); ++index) {
        const QByteArray bytes = answer[0][pictureColumns[index]].toByteArray();
        if (bytes.isEmpty())
            continue;
        const QString path = picturePath(codigo, index);
        const bool stored = !path.isEmpty() && platform::writeFile(path, bytes);
        written |= stored;
        unwritten += !stored;
    }
    if (written) {
        emit pictureEvents().stored(codigo);
        dao::ArtigoDAO::UpdateImagem(true, codigo);
    }
    return unwritten;
}

PictureEvents &pictureEvents()
{
    static PictureEvents events;
    return events;
}

void clearPictures()
{
    QDir directory(picturesFolder());
    if ((!platform::isIos() && varGlobal().Imagens().trimmed().isEmpty()) || !directory.exists())
        return;
    dao::ArtigoDAO::UpdateStatusImagens(false);

    // Only what this application would have named so: any other file belongs to someone else.
    QSet<QString> ours;
    for (const QString &codigo : dao::ArtigoDAO::getAllCodigos()) {
        for (int index = 0; index < maxPictures; ++index)
            ours << fileName(codigo, index);
    }
    for (const QString &name : directory.entryList(QDir::Files | QDir::Hidden)) {
        if (ours.contains(name))
            directory.remove(name);
    }
    QDir().rmdir(directory.path());
}

} // namespace catalogue
