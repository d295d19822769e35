#pragma once

#include <QMap>
#include <QMetaProperty>
#include <QtQml/qqmlregistration.h>

namespace views {

/// Lets a layout's `RecordField`s show and change a record's texts and decimal numbers, by their names.
class RecordForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of a screen")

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

private:
    QMetaProperty propertyOf(const QString &field) const;

    const QMetaObject &m_type;
    void *m_record;
    QMap<QString, QString> m_unreadable; ///< By field.
};

} // namespace views
