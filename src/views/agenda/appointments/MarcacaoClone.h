/*
 * Keeps the new appointment in a single record that the constructor fills and the getters read, so
 * the original is never written to. Client, subject and times are constant for QML because nothing
 * changes them after construction.
 */
#pragma once

#include "components/Screen.h"
#include "dao/records/Marcacao.h"

namespace views {

/// Schedules another appointment like the given one, with a date and a description of its own.
class MarcacaoClone : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString clienteNome READ clienteNome CONSTANT)
    Q_PROPERTY(QString assunto READ assunto CONSTANT)
    Q_PROPERTY(QString hinicio READ hinicio CONSTANT)
    Q_PROPERTY(QString hfim READ hfim CONSTANT)
    Q_PROPERTY(QString data READ data NOTIFY changed)

public:
    MarcacaoClone(components::Navigator &navigator, const dao::Marcacao &original);

    QString clienteNome() const { return m_clone.clienteNome; }
    QString assunto() const { return m_clone.assunto; }
    QString hinicio() const { return m_clone.hinicio; }
    QString hfim() const { return m_clone.hfim; }
    QString data() const;

    Q_INVOKABLE void txtData_clickHandler();
    // Emits no signal, as descricao is not exposed as a property; the text waits in the record
    // until butGravar_clickHandler() stores it.
    Q_INVOKABLE void txtDescricao_changeHandler(const QString &text) { m_clone.descricao = text; }
    Q_INVOKABLE void butGravar_clickHandler();

private:
    dao::Marcacao m_clone;
};

} // namespace views
