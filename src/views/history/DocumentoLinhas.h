/*
 * Carries a document's title, client name and lines to QML. Everything is constant, since the
 * constructor takes the texts from the given document and reads the lines once, and the screen has
 * no actions of its own.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Documento.h"
#include "dao/records/DocumentoLinha.h"

namespace views {

/// The lines of one of the back office's documents.
class DocumentoLinhas : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString nomeCliente MEMBER m_nomeCliente CONSTANT)
    Q_PROPERTY(QAbstractListModel *documentoLinha READ documentoLinha CONSTANT)

public:
    DocumentoLinhas(components::Navigator &navigator, const dao::Documento &documento);

    QAbstractListModel *documentoLinha() { return &m_documentoLinha; }

private:
    QString m_title;
    QString m_nomeCliente;
    components::RecordList<dao::DocumentoLinha> m_documentoLinha;
};

} // namespace views
