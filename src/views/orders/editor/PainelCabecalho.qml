import QtQuick
import QtQuick.Layouts
import Olvamo.Components
import Olvamo.Orders

FormView {
    id: form

    required property HeaderPanel panel

    objectName: "PainelCabecalho"
    onVisibleChanged: contentY = 0

    Card {
        Layout.rowSpan: form.columns
        columns: 2

        Body {
            objectName: "lblSoLeitura"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: form.panel.readOnly
            text: qsTrId("trad.SoLeitura")
            color: Theme.warning
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            Layout.columnSpan: 2
            spacing: 2

            Caption {
                objectName: "lblCliente"
                text: qsTrId("trad.Cliente") + ":"
            }

            Heading {
                objectName: "lblNumEnc"
                Layout.fillWidth: true
                text: form.panel.cliente
                font.pixelSize: Theme.fontRow
                wrapMode: Text.Wrap
            }
        }

        Field {
            objectName: "txtEncCli"
            Layout.columnSpan: 2
            labelName: "lblEncCli"
            label: qsTrId("trad.EncCli") + ":"
            text: form.panel.encCliente
            onTextEdited: form.panel.encCliente = text
        }

        PickerField {
            objectName: "txtData"
            labelName: "lblData"
            label: qsTrId("trad.Data") + ":"
            text: form.panel.date1
            glyph: "event"
            onClicked: form.panel.txtData_clickHandler()
        }

        PickerField {
            objectName: "txtDataE"
            labelName: "lblEntrega"
            label: qsTrId("trad.Entrega") + ":"
            text: form.panel.date2
            glyph: "event"
            onClicked: form.panel.txtDataE_clickHandler()
        }

        ComboUpField {
            objectName: "cboCondPag"
            Layout.columnSpan: 2
            enabled: form.panel.podeAlterarCondicoes
            labelName: "lblCPag"
            label: qsTrId("trad.CPag") + ":"
            combo: form.panel.cboCondPag
        }

        ComboUpField {
            objectName: "cboCondEntr"
            Layout.columnSpan: 2
            enabled: form.panel.podeAlterarCondicoes
            labelName: "lblCEntrega"
            label: qsTrId("trad.CEntrega") + ":"
            combo: form.panel.cboCondEntr
        }

        ComboUpField {
            objectName: "cboMoradas"
            Layout.columnSpan: 2
            label: qsTrId("trad.Morada") + ":"
            combo: form.panel.cboMoradas

            Body {
                anchors.fill: parent
                leftPadding: 56
                rightPadding: 36
                topPadding: 25
                text: form.panel.morada
                color: Theme.textMuted
            }
        }

        CheckField {
            objectName: "chkRepeticao"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: qsTrId("trad.Repeticao")
            ticked: form.panel.repeticao
            onClicked: form.panel.repeticao = !ticked
        }
    }

    Card {
        NotesField {
            objectName: "txtObservacoes"
            label: qsTrId("trad.Obs") + ":"
            text: form.panel.observacoes
            onTextEdited: form.panel.observacoes = text
        }
    }

    Card {
        Layout.fillHeight: true

        Total {
            objectName: "lblQuantidadeTotal"
            label: qsTrId("trad.TotalQuant") + ":"
            text: form.panel.quantidadeTotal
            unit: form.panel.unidade
        }

        Total {
            objectName: "lblValorMerca"
            label: qsTrId("trad.ValorMerca") + ":"
            text: form.panel.totalMercadoria
        }

        Total {
            objectName: "lblDescComer"
            label: qsTrId("trad.DescComercial") + ":"
            text: form.panel.descComercial
        }

        Total {
            objectName: "lblTotalLiquido"
            label: qsTrId("trad.ValorLiqui") + ":"
            text: form.panel.totalLiquido
        }

        Total {
            objectName: "lblValorIva"
            label: qsTrId("trad.IVA") + ":"
            text: form.panel.totalIva
        }

        Divider {
            Layout.fillWidth: true
        }

        Total {
            objectName: "lblValorEnc"
            label: qsTrId("trad.TotalDoc") + ":"
            text: form.panel.totalDocumento
            strong: true
        }
    }

    component Total: ValueRow {
        property alias unit: unitLabel.text

        spacing: Theme.gapSmall

        Body {
            id: unitLabel

            Layout.preferredWidth: Math.max(implicitWidth, Theme.icon)
            text: "€"
            color: Theme.textMuted
        }
    }
}
