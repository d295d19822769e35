/*
 * Reads and writes a record's fields by name through Qt's property system. Numbers take a longer
 * way than texts: what was typed is remembered beside the parsed value, so that the form can
 * report how it was read or that it was refused.
 */
#include "views/clients/RecordForm.h"

#include "Classes/Traducoes.h"
#include "formats/Amounts.h"

namespace views {

QString RecordForm::text(const QString &field) const
{
    // A refused text stays on view as typed, although the record holds a number.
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
    // Kept from the first edit only. If a field held 5 and gets "7" and then "abc", it goes back
    // to 5, not to 7.
    if (!m_before.contains(field))
        m_before.insert(field, property.readOnGadget(m_record).toDouble());
    m_typed.insert(field, text);
    // What cannot be read brings back the number that the field held before, and says so.
    m_unreadable.remove(field);
    const auto number = formats::readTyped(text, formats::Typed::Money);
    property.writeOnGadget(m_record, number.value_or(m_before[field]));
    if (!number)
        m_unreadable.insert(field, text);
    emit changed();
}

QVariantMap RecordForm::notices() const
{
    QVariantMap notices;
    for (const auto &[field, typed] : m_typed.asKeyValueRange()) {
        const double value = propertyOf(field).readOnGadget(m_record).toDouble();
        // Refused text is reported with the number kept; readable text is reported only when it is
        // written differently from its value.
        if (m_unreadable.contains(field))
            notices.insert(field, Traduz("trad.NumeroFica").arg(typed, formats::shortest(value)));
        else if (!typed.trimmed().isEmpty() && !formats::isWrittenAs(typed, value))
            notices.insert(field, Traduz("trad.LidoComo").arg(typed, formats::shortest(value)));
    }
    return notices;
}

QVariantMap RecordForm::refused() const
{
    QVariantMap refused;
    for (const QString &field : m_unreadable.keys())
        refused.insert(field, true);
    return refused;
}

std::optional<QString> RecordForm::unreadable() const
{
    // QMap sorts by key, so this is the first by field name, not the first typed.
    return m_unreadable.isEmpty() ? std::nullopt : std::optional(m_unreadable.first());
}

QMetaProperty RecordForm::propertyOf(const QString &field) const
{
    const int index = m_type.indexOfProperty(qPrintable(field));
    // An unknown name gives an invalid property, which reads as an empty value and ignores writes.
    if (index < 0)
        qWarning("%s has no field %s", m_type.className(), qPrintable(field));
    return m_type.property(index);
}

} // namespace views
