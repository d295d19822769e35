#include "catalogue/Pictures.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ArtigoDAO.h"
#include "dao/Beside.h"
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

namespace {

/// The files that an answer's pictures go to, read from it on the window's thread, which holds the
/// settings that name the folder. A picture whose code leaves the folder has no path.
struct PictureFiles
{
    QString codigo;
    QList<std::pair<QString, QByteArray>> files;
};

PictureFiles filesOf(const formats::Table &answer)
{
    PictureFiles found;
    if (answer.isEmpty())
        return found;
    found.codigo = formats::cellText(answer[0]["Codigo"]);
    for (int index = 0; index < pictureColumns.size(); ++index) {
        const QByteArray bytes = answer[0][pictureColumns[index]].toByteArray();
        if (!bytes.isEmpty())
            found.files.append({picturePath(found.codigo, index), bytes});
    }
    return found;
}

/// Touches nothing of the window's thread. Gives how many were written.
int write(const PictureFiles &pictures)
{
    int written = 0;
    for (const auto &[path, bytes] : pictures.files)
        written += !path.isEmpty() && platform::writeFile(path, bytes);
    return written;
}

/// Marks the article once at least one of its pictures is written. Gives how many could not be.
int mark(const PictureFiles &pictures, int written)
{
    if (written > 0)
        dao::ArtigoDAO::UpdateImagem(true, pictures.codigo);
    return int(pictures.files.size()) - written;
}

/// On the window's thread, once the article is marked.
void tell(const PictureFiles &pictures, int unwritten)
{
    if (unwritten < pictures.files.size())
        emit pictureEvents().stored(pictures.codigo);
}

} // namespace

void storePictures(const formats::Table &answer,
                   std::function<void(int unwritten, std::exception_ptr failure)> then)
{
    auto pictures = std::make_shared<const PictureFiles>(filesOf(answer));
    auto unwritten = std::make_shared<int>(int(pictures->files.size()));
    dao::storeBeside([pictures, unwritten] { *unwritten = mark(*pictures, write(*pictures)); },
                     [pictures, unwritten, then = std::move(then)](std::exception_ptr failure) {
                         if (!failure)
                             tell(*pictures, *unwritten);
                         if (then)
                             then(*unwritten, failure);
                     });
}

int storePicturesNow(const formats::Table &answer)
{
    const PictureFiles pictures = filesOf(answer);
    const int unwritten = mark(pictures, write(pictures));
    tell(pictures, unwritten);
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
