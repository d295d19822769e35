/*
 * Paints an article once per colour and returns the JPEG files as one table row. `picturesOf`
 * looks up the colours and starts a thread for each; `photograph` then draws the garment on a
 * transparent layer, derives a soft shadow from it and lays both over a tinted backdrop. Each
 * thread works on its own copies of the design and the colour, so it does not read the book.
 */
#include "backoffice/Pictures.h"

#include "backoffice/Rows.h"
#include "backoffice/drawing/Fabrics.h"
#include "backoffice/drawing/Garments.h"

#include <QBuffer>

#include <future>

namespace backoffice {
namespace {

constexpr int side = 800;
constexpr int jpegQuality = 88;
const QColor indigo(0x3a5783);

// A new `Garment` needs an entry here: looking up a missing key in the constant map gives a null
// function pointer, which would then be called.
void cut(Tailor &tailor, Garment garment)
{
    using enum Garment;
    using namespace garments;
    static const QMap<Garment, void (*)(Tailor &)> patterns = {
        {Shirt, shirt},       {TShirt, tShirt}, {Polo, polo},     {Sweater, sweater},
        {Cardigan, cardigan}, {Hoodie, hoodie}, {Blazer, blazer}, {Coat, coat},
        {Trousers, trousers}, {Jeans, jeans},   {Shorts, shorts}, {Dress, dress},
        {Sundress, sundress}, {Skirt, skirt},   {Scarf, scarf},   {Cap, cap},
        {Beanie, beanie},     {Socks, socks},   {Bag, bag}};
    patterns[garment](tailor);
}

QImage drawGarment(const Design &design, const QColor &colour)
{
    QImage layer(side, side, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    Tailor tailor(layer, design.fabric, colour);
    cut(tailor, design.garment);
    tailor.light();
    return layer;
}

/// The layer's silhouette, blurred by shrinking and growing it a few times.
QImage shadowOf(const QImage &layer)
{
    QImage shadow = layer;
    // The widths are 100, 36, 100, 32 and 200. Detail is lost at the small sizes, and smooth
    // scaling spreads the edges on the way up. The result stays 200 pixels wide and is stretched
    // to 800 when it is drawn.
    for (const int width : {side / 8, side / 22, side / 8, side / 25, side / 4})
        shadow = shadow.scaledToWidth(width, Qt::SmoothTransformation);
    QPainter painter(&shadow);
    // Keeps the blurred alpha and replaces the colour, which gives black with an alpha of 66 at
    // most.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), QColor(0, 0, 0, 66));
    painter.end();
    return shadow;
}

/// Studio paper with a hint of the cloth's hue, or a cool grey behind a pale cloth.
QColor paperFor(const QColor &colour)
{
    // Ecru, 0xeadfc8, has the lightness (234 + 200) / 2 = 217 and gets the grey; Pink, 0xeeb4bb,
    // has 209 and gets paper of its own hue.
    if (colour.lightness() > 212)
        return {0xd3, 0xdc, 0xe0};
    return QColor::fromHsl(colour.hslHue(), std::min(colour.hslSaturation(), 110), 226).toRgb();
}

QByteArray photograph(const Design &design, const QColor &colour)
{
    const QImage garment = drawGarment(design, colour);
    const QColor paper = paperFor(colour);
    QRadialGradient backdrop(side * 0.45, side * 0.4, side * 0.8);
    backdrop.setStops({{0, mix(paper, Qt::white, 0.65)}, {1, paper}});

    QImage picture(side, side, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(picture.rect(), backdrop);
    painter.drawImage(picture.rect().translated(side / 130, side / 60), shadowOf(garment));
    painter.drawImage(0, 0, garment);
    painter.end();

    QBuffer file;
    picture.save(&file, "JPEG", jpegQuality);
    return file.data();
}

QList<QColor> coloursOf(const Book &book, const QString &artigo)
{
    const QString table = textsOf(where(book.artigos, "Codigo", artigo), "Cor").value(0);
    QList<QColor> colours;
    for (const auto row : where(book.cores, "CodTabela", table))
        colours << QColor(row["R"].toInt(), row["G"].toInt(), row["B"].toInt());
    // Without a matching row in `cores`, an article that has a design is still drawn, once and in
    // indigo.
    return colours.isEmpty() ? QList{indigo} : colours;
}

} // namespace

formats::Table picturesOf(const Book &book, const QString &artigo, int most)
{
    QStringList columns = {"Codigo", "Imagem"};
    for (int number = 2; number <= picturesInAnAnswer; ++number)
        columns << "Imagem" + QString::number(number);
    if (!book.designs.contains(artigo))
        return formats::Table(columns);

    std::vector<std::future<QByteArray>> pictures;
    for (const QColor &colour : coloursOf(book, artigo).mid(0, most))
        pictures.push_back(std::async(std::launch::async, photograph, book.designs[artigo], colour));
    QVariantList cells = {artigo};
    // Waits in the order of the colours, not of completion, so `Imagem` shows the first one. Four
    // colours fill five of the nine columns; `most` must not exceed `picturesInAnAnswer`, or there
    // could be more cells than columns.
    for (auto &picture : pictures)
        cells << picture.get();
    return formats::Table(columns, {cells});
}

} // namespace backoffice
