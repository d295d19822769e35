pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Olvamo.Agenda
import Olvamo.AgendaSkins
import Olvamo.Components

ScreenPage {
    id: page

    required property Marcacao view

    title: view.title

    actions: OptionsButton {
        objectName: "myCB"
        visible: !page.view.isNew
        labelled: page.wide
        onClicked: page.view.myCB_clickHandler()
    }

    FormView {
        width: parent.width
        height: parent.height

        Card {
            Layout.fillHeight: true

            ComboUpField {
                objectName: "cboAssunto"
                label: qsTrId("trad.Assunto")
                combo: page.view.cboAssunto
            }

            PickerField {
                objectName: "butClientes"
                enabled: !page.view.clientFixed
                label: qsTrId("trad.Cliente")
                text: page.view.clienteNome
                glyph: "chevron_right"
                onClicked: page.view.butClientes_clickHandler()
            }

            DateField {
                text: page.view.data
                onClicked: page.view.txtData_clickHandler()
            }

            RowLayout {
                spacing: Theme.gap

                ComboUpField {
                    objectName: "cboinicio"
                    label: qsTrId("trad.Inicio")
                    combo: page.view.cboinicio
                }

                ComboUpField {
                    objectName: "cboDuracao"
                    label: qsTrId("trad.Duracao")
                    combo: page.view.cboDuracao
                }
            }
        }

        Card {
            Layout.fillHeight: true

            RowLayout {
                spacing: Theme.gapSmall

                Repeater {
                    model: AppointmentTypes.glyphs

                    IconButton {
                        required property int index
                        required property string modelData
                        readonly property bool chosen: index === page.view.tipo

                        objectName: "tipo" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: AppointmentTypes.captions[index]
                        glyph: modelData
                        labelled: width >= 130
                        ink: Theme.text
                        fill: chosen ? Theme.chosenType : Theme.plainRow
                        onClicked: page.view.tipo_clickHandler(index)
                        Accessible.role: Accessible.RadioButton
                        Accessible.checked: chosen

                        Rectangle {
                            anchors.fill: parent
                            color: Theme.none
                            radius: Theme.radius
                            border.color: Theme.outline
                        }
                    }
                }
            }

            NotesField {
                objectName: "txtDescricao"
                Layout.minimumHeight: page.wide ? 124 : 0
                label: qsTrId("trad.Descricao")
                text: page.view.descricao
                onTextEdited: page.view.txtDescricao_changeHandler(text)
            }

            CheckField {
                objectName: "chkConcluir"
                Layout.fillWidth: true
                text: qsTrId("trad.Concluir")
                ticked: page.view.concluded
                onClicked: page.view.chkConcluir_clickHandler()
            }
        }
    }

    footer: ActionBar {
        FooterButton {
            objectName: "butOk"
            text: qsTrId("trad.Gravar")
            glyph: "check"
            primary: true
            onClicked: page.view.butOk_clickHandler()
        }
    }
}
