import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Clients

// The input for one field of a record.
Field {
    required property RecordForm form
    required property string field

    Layout.preferredWidth: 1
    text: form.text(field)
    onTextEdited: form.setText(field, text)
}
