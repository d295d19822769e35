/*
 * Follows article pictures from a received table into files, through the catalogue's lookups, and
 * out again when the folder is cleared. Storing runs on a worker and reports back through a
 * callback, which the fixture's helpers wait for. The folder setting, the device and the store of
 * articles are shared state that tests change midway, so later expectations depend on the setting
 * then in force. A second article has a code that climbs out of the folder.
 */
#include "catalogue/Pictures.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ArtigoDAO.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Worker.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QDirIterator>

using namespace catalogue;
using namespace testing;
using formats::Table;

namespace {

class Pictures : public Sandbox
{
protected:
    Pictures()
    {
        varGlobal().Imagens = folder;
        dao::ArtigoDAO::populateDatabase(Table({"Codigo", "Situacao"}, {{"AB 12 X", 0}, {"../out", 0}}));
    }

    // The content "old" tells a file placed by the test from one that was received, which holds
    // "a" or "h".
    static QUrl put(const QString &path)
    {
        EXPECT_TRUE(platform::writeFile(path, "old"));
        return QUrl::fromLocalFile(path);
    }

    /// Gives how many pictures could not be written, once what follows the writing has run.
    static std::optional<int> store(const Table &answer)
    {
        std::optional<int> unwritten;
        // The callback writes to a local variable by reference, so this function has to wait for
        // it before returning.
        storePictures(answer, [&](int count, std::exception_ptr failure) {
            EXPECT_FALSE(failure);
            unwritten = count;
        });
        EXPECT_TRUE(waitUntil([&] { return unwritten.has_value(); }));
        return unwritten;
    }

    // Offers two pictures and one empty column. Imagem is stored without a suffix, and Imagem8,
    // the eighth, as "@7". If nothing can be written the count is 2, because the empty column is
    // not a failure.
    static std::optional<int> receive(const QString &codigo)
    {
        return store(Table({"Codigo", "Imagem", "Imagem2", "Imagem8"},
                           {{codigo, QByteArray("a"), {}, QByteArray("h")}}));
    }

    static QStringList marked() { return dao::ArtigoDAO::getCodigosArtigos({.comImagem = true}); }

    QStringList files() const
    {
        QStringList paths;
        for (QDirIterator entry(home, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
            paths << QDir(home).relativeFilePath(entry.next());
        return paths;
    }

    // Declared before the folder because members are initialised in this order and the folder's
    // path is built from this one.
    const QString home = platform::device().userDirectory;
    const QString folder = home + "/pictures/";
};

TEST_F(Pictures, AreListedUpToTheFirstGapAndNoFurtherThanTen)
{
    // The main picture and "@1" are still missing, so nine later files count for nothing and the
    // fallback from the application's resources is used. In file names the first space of the code
    // becomes an underscore and the second stays.
    for (int index = 2; index <= 10; ++index)
        put(folder + QString("AB_12 X@%1.jpg").arg(index));
    EXPECT_THAT(pictures("AB 12 X"), IsEmpty());
    EXPECT_TRUE(QFile::exists(':' + mainPicture("AB 12 X").path()));

    const QUrl main = put(folder + "AB_12 X.jpg");
    EXPECT_THAT(pictures("AB 12 X"), ElementsAre(main));
    EXPECT_EQ(mainPicture("AB 12 X"), main);

    put(folder + "AB_12 X@1.jpg");
    // With the gap closed there are eleven files: the main one and "@1" to "@9" make ten, and
    // "@10" is left out.
    EXPECT_EQ(pictures("AB 12 X").size(), 10);
}

TEST_F(Pictures, PlaceDependsOnTheSystemAndTheFolderSetting)
{
    // With ImagensDrop set, the picture's name is that of a folder, and the image is the file
    // large.jpg inside it.
    const QUrl cached = put(folder + "A#1.jpg/large.jpg");
    varGlobal().ImagensDrop = true;
    EXPECT_EQ(mainPicture("A#1"), cached);
    varGlobal().ImagensDrop = false;

    const QUrl relative = put(platform::storagePath("img/art/A#1.jpg"));
    varGlobal().Imagens = "img/art";
    EXPECT_EQ(mainPicture("A#1"), relative);

    const QUrl stored = put(platform::storagePath("A#1.jpg"));
    platform::device().systemName = "iPhone OS";
    // The relative folder is still set and still holds a picture, but on iOS the one directly in
    // the storage directory is taken.
    EXPECT_EQ(mainPicture("A#1"), stored);
}

TEST_F(Pictures, AnswerReplacesTheFilesOfItsColumnsAndMarksTheArticle)
{
    put(folder + "AB_12 X.jpg");

    receive("AB 12 X");

    EXPECT_THAT(files(), UnorderedElementsAre("pictures/AB_12 X.jpg", "pictures/AB_12 X@7.jpg"));
    EXPECT_EQ(platform::readFile(folder + "AB_12 X.jpg"), "a");
    EXPECT_THAT(marked(), ElementsAre("AB 12 X"));
}

TEST_F(Pictures, FilesAreWrittenAndTheirArticleMarkedBesideTheWindowWhichIsThenToldWithWhatWasNotWritten)
{
    QObject listener;
    QStringList told;
    QObject::connect(&pictureEvents(), &PictureEvents::stored, &listener,
                     [&](const QString &codigo) { told << codigo; });
    // A folder where the second picture should go.
    QDir().mkpath(folder + "AB_12 X@1.jpg");
    std::optional<int> unwritten;
    // Keeps the worker busy until the promise is fulfilled, so the state before any writing can be
    // observed.
    const auto held = holdWorker();
    storePictures(Table({"Codigo", "Imagem", "Imagem2", "Imagem3"},
                        {{"AB 12 X", QByteArray("a"), QByteArray("b"), QByteArray("c")}}),
                  [&](int count, std::exception_ptr) { unwritten = count; });

    // The window goes on while the worker is held, and nothing is written, marked or told meanwhile.
    ASSERT_TRUE(waitUntil([] { return platform::workWaiting() == 1; }));
    // Gives a notice that was sent too early the chance to arrive, which the checks below would
    // then catch.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(folder + "AB_12 X.jpg"));
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_THAT(told, IsEmpty());
    EXPECT_FALSE(unwritten);

    held->set_value();
    ASSERT_TRUE(waitUntil([&] { return unwritten.has_value(); }));
    // Only the second picture fails, since a folder has its name. The third is written all the
    // same, and the article is marked and announced once.
    EXPECT_EQ(unwritten, 1);
    EXPECT_EQ(platform::readFile(folder + "AB_12 X.jpg"), "a");
    EXPECT_EQ(platform::readFile(folder + "AB_12 X@2.jpg"), "c");
    EXPECT_THAT(marked(), ElementsAre("AB 12 X"));
    EXPECT_THAT(told, ElementsAre("AB 12 X"));
}

TEST_F(Pictures, ArticleIsNotMarkedWhenNothingMayOrCanBeWritten)
{
    EXPECT_EQ(receive("../out"), 2);
    // The path outside begins with the same characters as the folder's own, so comparing the
    // beginnings of paths without the separator would let it in.
    EXPECT_EQ(receive("../pictures-2/out"), 2);
    put(home + "/file");
    // The folder setting leads through a plain file, so here the code is fine but creating the
    // pictures fails.
    varGlobal().Imagens = home + "/file/";
    EXPECT_EQ(receive("AB 12 X"), 2);

    EXPECT_THAT(files(), ElementsAre("file"));
    EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(Pictures, HostileCodesStayOutOfTheFolderAndPlainOnesGoInWhicheverWayItIsWritten)
{
    // A bait beside the folder: without a check on the code, looking up "../x15" would find it,
    // and receiving it would overwrite it.
    put(home + "/x15.jpg");
    for (const QString &written : {folder, folder.chopped(1)}) {
        varGlobal().Imagens = written;
        for (const char *codigo : {"x14", "../x15", "../pictures-2/x16", "a/b", "x/../../x17"})
            receive(codigo);
        EXPECT_THAT(files(), UnorderedElementsAre("x15.jpg", "pictures/x14.jpg", "pictures/x14@7.jpg"))
            << qPrintable(written);
        EXPECT_EQ(mainPicture("x14"), QUrl::fromLocalFile(folder + "x14.jpg"));
        EXPECT_EQ(picture("../x15", 0), QUrl());
        // The second round, with the folder written without its final slash, has to start without
        // the files of the first.
        QDir(folder).removeRecursively();
    }
}

TEST_F(Pictures, ClearingRemovesOnlyArticlePicturesFromTheSavedFolderAndThenTheEmptyFolder)
{
    receive("AB 12 X");
    // Stands behind a gap after "@7", so clearing cannot stop where the listing of pictures would.
    put(folder + "AB_12 X@9.jpg");
    // Near misses that must survive: another case of the extension, a space that was not replaced,
    // and an index past the last one, "@9".
    const QStringList others{"holiday.jpg", "AB_12 X.JPG", "AB 12 X.jpg", "AB_12 X@10.jpg", "notes.txt"};
    for (const QString &other : others)
        put(folder + other);
    put(home + "/me.jpg");

    // Under either setting the clearing must leave the article's mark in place.
    for (const char *other : {"", "LOCAL"}) {
        varGlobal().Imagens = other;
        clearPictures();
    }
    EXPECT_THAT(marked(), SizeIs(1));

    varGlobal().Imagens = folder.chopped(1);
    clearPictures();
    EXPECT_THAT(files(), UnorderedElementsAre("me.jpg", "pictures/holiday.jpg", "pictures/AB_12 X.JPG",
                                              "pictures/AB 12 X.jpg", "pictures/AB_12 X@10.jpg",
                                              "pictures/notes.txt"));
    EXPECT_THAT(marked(), IsEmpty());

    // The strangers are removed by hand this time, so only article pictures remain, and the
    // emptied folder goes with them.
    receive("AB 12 X");
    for (const QString &other : others)
        QFile::remove(folder + other);
    clearPictures();
    EXPECT_FALSE(QFile::exists(folder));
}

TEST_F(Pictures, OneAndTheSameFolderIsCreatedWrittenReadAndCleared)
{
    const QString storage = platform::device().storageDirectory;
    // A relative folder lies inside the application storage directory, even one that climbs out of it; iOS
    // keeps its pictures there whatever the setting says.
    const std::tuple<QString, QString, QString> cases[] = {
        {"Linux", "images/", storage + "/images"},
        {"Linux", "img/art", storage + "/img/art"},
        {"Linux", "../", storage},
        {"Linux", "img/../../../art/", storage + "/art"},
        {"Linux", folder, home + "/pictures"},
        {"iPhone OS", "LOCAL", storage},
    };
    for (const auto &[system, setting, place] : cases) {
        platform::device().systemName = system;
        varGlobal().Imagens = setting;
        createImagesFolder();
        EXPECT_TRUE(QFileInfo(place).isDir()) << qPrintable(setting);
        receive("AB 12 X");
        EXPECT_EQ(mainPicture("AB 12 X"), QUrl::fromLocalFile(place + "/AB_12 X.jpg")) << qPrintable(setting);
        clearPictures();
        EXPECT_FALSE(QFile::exists(place + "/AB_12 X@7.jpg")) << qPrintable(setting);
        EXPECT_EQ(mainPicture("AB 12 X"), fallbackPicture) << qPrintable(setting);
    }
}

} // namespace
