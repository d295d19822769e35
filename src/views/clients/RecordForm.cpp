#include "views/clients/RecordForm.h"

#include "formats/Amounts.h"

namespace views {

QString RecordForm::text(const QString &field) const
{
    if (m_unreadable.contains(field))
        return m_unreadable[field];
    const QVariant value = propertyOf(field).readOnGadget(m_record);
    return value.typeId() == QMetaType::Double ? formats::shortest(value.toDouble()) : value.toString();
}

void RecordForm::setText(const QString &field, const QString &text)
{
    const QMetaProperty property = propertyOf(field);
    if (property.typeId() != QMetaType::Double) {
        property.writeOnGadget(m_record, text);
        return;
    }
    // What cannot be read leaves the number as it was, and waits to be told.
    m_unreadable.remove(field);
    if (const auto number = formats::readTyped(text))
        property.writeOnGadget(m_record, *number);
    else
        m_unreadable.insert(field, text);
}

std::optional<QString> RecordForm::unreadable() const
{
    return m_unreadable.isEmpty() ? std::nullopt : std::optional(m_unreadable.first());
}

QMetaProperty RecordForm::propertyOf(const QString &field) const
{
    const int index = m_type.indexOfProperty(qPrintable(field));
    if (index < 0)
        qWarning("%s has no field %s", m_type.className(), qPrintable(field));
    return m_type.property(index);
}

} // namespace views
