pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Components

// The day, month and year of one date, each between its two step buttons.
ColumnLayout {
    id: steppers

    required property SteppedDate date
    property string label
    // Ends the buttons' names, to tell a period's two dates apart.
    property string suffix

    Layout.preferredWidth: 1
    spacing: Theme.gapSmall

    Caption {
        Layout.fillWidth: true
        visible: text !== ""
        text: steppers.label
        horizontalAlignment: Text.AlignHCenter
    }

    Body {
        Layout.fillWidth: true
        text: steppers.date.weekday
        color: Theme.accent
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    RowLayout {
        spacing: Theme.gapTiny

        Stepper {
            name: "Dia"
            caption: qsTrId("trad.Dia")
            value: steppers.date.day
            onStepped: by => steppers.date.step(by, 0, 0)
        }

        Stepper {
            name: "Mes"
            caption: qsTrId("trad.Mes")
            value: steppers.date.month
            onStepped: by => steppers.date.step(0, by, 0)
        }

        Stepper {
            name: "Ano"
            caption: qsTrId("trad.Ano")
            value: steppers.date.year
            onStepped: by => steppers.date.step(0, 0, by)
        }
    }

    component Stepper: ColumnLayout {
        id: stepper

        property string name
        property string caption
        property string value

        signal stepped(int by)

        Layout.preferredWidth: 1
        spacing: Theme.gapSmall

        KeyButton {
            objectName: "but" + stepper.name + "Mais" + steppers.suffix
            text: stepper.caption + " +"
            glyph: "expand_less"
            autoRepeat: true
            onClicked: stepper.stepped(1)
        }

        Heading {
            objectName: "lbl" + stepper.name + steppers.suffix
            Layout.fillWidth: true
            text: stepper.value
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }

        KeyButton {
            objectName: "but" + stepper.name + "Menos" + steppers.suffix
            text: stepper.caption + " −"
            glyph: "expand_more"
            autoRepeat: true
            onClicked: stepper.stepped(-1)
        }
    }
}
