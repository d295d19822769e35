#pragma once

#include <QMap>
#include <QMetaProperty>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace views {

/// Lets a layout's `RecordField`s show and change a record's texts and decimal numbers, by their names. A
/// decimal number is an amount of money.
class RecordForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of a screen")
    /// By field, what a number's text was read as, where the text does not write it as the form shows it; or
    /// that it is no number, and what the field keeps instead.
    Q_PROPERTY(QVariantMap notices READ notices NOTIFY changed)
    /// By field, true for a number field whose text is no number.
    Q_PROPERTY(QVariantMap refused READ refused NOTIFY changed)

public:
    template <typename Record>
    RecordForm(QObject *owner, Record &record)
        : QObject(owner), m_type(Record::staticMetaObject), m_record(&record)
    {
    }

    Q_INVOKABLE QString text(const QString &field) const;
    Q_INVOKABLE void setText(const QString &field, const QString &text);

    /// A text typed into a number field that is no number.
    std::optional<QString> unreadable() const;

    QVariantMap notices() const;
    QVariantMap refused() const;

signals:
    void changed();

private:
    QMetaProperty propertyOf(const QString &field) const;

    const QMetaObject &m_type;
    void *m_record;
    QMap<QString, QString> m_unreadable; ///< By field.
    QMap<QString, QString> m_typed;      ///< By number field, once it has been typed into.
    QMap<QString, double> m_before;      ///< By number field, its value before it was typed into.
};

} // namespace views
