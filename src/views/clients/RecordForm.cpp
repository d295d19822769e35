#include "views/clients/RecordForm.h"

#include "formats/Amounts.h"

namespace views {

QString RecordForm::text(const QString &field) const
{
    const QVariant value = propertyOf(field).readOnGadget(m_record);
    return value.typeId() == QMetaType::Double ? formats::shortest(value.toDouble()) : value.toString();
}

void RecordForm::setText(const QString &field, const QString &text)
{
    const QMetaProperty property = propertyOf(field);
    const bool isNumber = property.typeId() == QMetaType::Double;
    property.writeOnGadget(m_record, isNumber ? QVariant(formats::toNumber(text)) : QVariant(text));
}

QMetaProperty RecordForm::propertyOf(const QString &field) const
{
    const int index = m_type.indexOfProperty(qPrintable(field));
    if (index < 0)
        qWarning("%s has no field %s", m_type.className(), qPrintable(field));
    return m_type.property(index);
}

} // namespace views
