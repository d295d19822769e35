#pragma once

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QQuickPaintedItem>

namespace views {

/// One picture of an article, whole, in a frame of any shape; the fallback picture when it is missing, and
/// nothing without a code. It is decoded off the interface thread, and again when its file is replaced.
/// Layouts use it as `ArticlePicture`, which gives it the theme's backdrop.
class ArticlePicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureFrame)
    Q_PROPERTY(QString codigo MEMBER m_codigo NOTIFY wantedChanged)
    /// 0 is the main picture.
    Q_PROPERTY(int number MEMBER m_number NOTIFY wantedChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY wantedChanged)
    /// What shows beside a picture whose shape is not the frame's.
    Q_PROPERTY(QColor backdrop MEMBER m_backdrop NOTIFY wantedChanged)
    /// Keeps the last picture until the next is ready, so that it does not blink.
    Q_PROPERTY(bool retains MEMBER m_retains NOTIFY wantedChanged)

public:
    explicit ArticlePicture(QQuickItem *parent = nullptr);
    ~ArticlePicture() override { m_decoding.cancel(); }

    void paint(QPainter *painter) override;

signals:
    void wantedChanged();

protected:
    void updatePolish() override;

private:
    void invalidate();
    void decode(const QUrl &source, QSize pixels);
    void show(const QImage &image);

    QString m_codigo;
    int m_number = 0;
    qreal m_radius = 0;
    QColor m_backdrop = Qt::transparent;
    bool m_retains = false;
    bool m_stale = false;
    QImage m_image;
    QFutureWatcher<QImage> m_decoding;
};

} // namespace views
