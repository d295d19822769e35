#include "backoffice/Pictures.h"

#include "backoffice/Rows.h"

#include <QBuffer>
#include <QImage>

namespace backoffice {

QList<QByteArray> picturesOf(const Book &book, const QString &artigo, int most)
{
    QList<QByteArray> pictures;
    if (!book.designs.contains(artigo))
        return pictures;
    const QString table = textsOf(where(book.artigos, "Codigo", artigo), "Cor").value(0);
    QList<QColor> colours;
    for (const auto row : where(book.cores, "CodTabela", table))
        colours << QColor(row["R"].toInt(), row["G"].toInt(), row["B"].toInt());
    if (colours.isEmpty())
        colours << QColor(0x3d5a86);
    for (const QColor &colour : colours.mid(0, most)) {
        QImage swatch(640, 800, QImage::Format_RGB32);
        swatch.fill(colour);
        QBuffer file(&pictures.emplace_back());
        swatch.save(&file, "JPEG");
    }
    return pictures;
}

} // namespace backoffice
