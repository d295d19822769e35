import QtQuick
import Olvamo.Components

AlertaSkin {
    id: box

    required property DatePicker view

    preferredWidth: parent.width < 400 ? 200 : 300
    padding: Theme.gap

    DateSteppers {
        date: box.view.date
    }

    DialogButtons {
        popup: box.view
    }
}
