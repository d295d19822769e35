/*
 * Fixes the catalogue settings over the demonstration book, writes picture files for the tests,
 * and tells from pixels of the grabbed window which picture was drawn.
 */
#include "views/catalogue/CatalogueTest.h"

#include "catalogue/Pictures.h"
#include "platform/Files.h"

#include <QBuffer>

CatalogueTest::CatalogueTest()
{
    loadBook();
    startAtHome();
    varGlobal().OrdemCodigo = true;
    varGlobal().catalogo = false;
}

void CatalogueTest::writePicture(const QString &name, const QByteArray &bytes)
{
    ASSERT_TRUE(platform::writeFile(varGlobal().Imagens() + name, bytes));
}

QByteArray CatalogueTest::plain(Qt::GlobalColor colour, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer file;
    picture.save(&file, "JPEG");
    return file.data();
}

QString CatalogueTest::shown(QQuickItem *picture)
{
    awaitPictures();
    const QPoint middle = picture->mapToScene(picture->boundingRect().center()).toPoint();
    const QImage drawn = window().grabWindow();
    const QColor colour = drawn.pixelColor(middle);
    // Saturation above 200 leaves out greys, which have no hue. Adding 60 centres each band of 120
    // on its colour: hue 350 gives 50 / 120 = 0, red; 120 gives 1, green; 240 gives 2, blue.
    if (colour.saturation() > 200)
        return QStringList{"red", "green", "blue"}[(colour.hue() + 60) % 360 / 120];
    const QColor backdrop = QImage(':' + catalogue::fallbackPicture.path()).pixelColor(0, 0);
    const QPoint top = picture->mapToScene({picture->width() / 2, 2}).toPoint();
    return drawn.pixelColor(top) == backdrop ? "fallback" : "nothing";
}
