#include "skins/catalogue/ArticlePicture.h"

#include "catalogue/Pictures.h"
#include "skins/catalogue/Framing.h"

#include <QPainter>
#include <QPromise>
#include <QQuickWindow>
#include <QThreadPool>

namespace views {

ArticlePicture::ArticlePicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &ArticlePicture::wantedChanged, this, [this] {
        if (!m_retains)
            m_image = {};
        invalidate();
    });
    connect(this, &QQuickItem::widthChanged, this, &ArticlePicture::invalidate);
    connect(this, &QQuickItem::heightChanged, this, &ArticlePicture::invalidate);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(&m_decoding, &QFutureWatcherBase::resultReadyAt, this, [this] { show(m_decoding.result()); });
    connect(&catalogue::pictureEvents(), &catalogue::PictureEvents::stored, this,
            [this](const QString &codigo) {
                if (codigo == m_codigo)
                    invalidate();
            });
}

void ArticlePicture::paint(QPainter *painter)
{
    painter->drawImage(boundingRect(), m_image);
}

/// The work waits for the next frame, by when the size and the article have both settled.
void ArticlePicture::invalidate()
{
    m_decoding.cancel();
    m_stale = true;
    polish();
    update();
}

void ArticlePicture::updatePolish()
{
    const qreal density = window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * density).toSize();
    if (!m_stale || !isVisible() || pixels.isEmpty())
        return;
    m_stale = false;
    if (m_codigo.isEmpty())
        return show({});
    decode(m_number == 0 ? catalogue::mainPicture(m_codigo) : catalogue::picture(m_codigo, m_number), pixels);
}

void ArticlePicture::decode(const QUrl &source, QSize pixels)
{
    const qreal radius = m_radius * window()->effectiveDevicePixelRatio();
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    m_decoding.setFuture(promise->future());
    const auto work = [promise, source, pixels, radius, backdrop = m_backdrop] {
        if (!promise->isCanceled())
            promise->addResult(framedPicture(source, pixels, radius, backdrop));
        promise->finish();
    };
    const int largestFirst = pixels.height();
    QThreadPool::globalInstance()->start(work, largestFirst);
}

void ArticlePicture::show(const QImage &image)
{
    m_image = image;
    update();
}

} // namespace views
