#pragma once

#include "components/Screen.h"
#include "components/controls/ComboUp.h"
#include "sync/DatabaseExchange.h"

namespace views {

/// The representative's own settings, their validation with the back office, and the database as one file.
/// Nothing is stored while editing.
class Configuracoes : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(components::ComboUp *lingua READ lingua CONSTANT)
    Q_PROPERTY(QString webService MEMBER m_webService NOTIFY changed)
    Q_PROPERTY(QString nome MEMBER m_nome NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString imagens MEMBER m_imagens NOTIFY changed)
    Q_PROPERTY(bool photoCache MEMBER m_photoCache NOTIFY changed)
    Q_PROPERTY(bool ordemCodigo MEMBER m_ordemCodigo NOTIFY changed)
    Q_PROPERTY(bool detalhesTamanho MEMBER m_detalhesTamanho NOTIFY changed)
    /// How far the whole-database exchange under way has come; empty when none is.
    Q_PROPERTY(QString progresso MEMBER m_progresso NOTIFY progressChanged)

public:
    explicit Configuracoes(components::Navigator &navigator);

    components::ComboUp *lingua() { return &m_lingua; }

    /// Fills in one of the two offered images folders.
    Q_INVOKABLE void RGImagens_clickHandler(bool photoCache);
    Q_INVOKABLE void butConfirmar_clickHandler();
    Q_INVOKABLE void butValidar_clickHandler();
    Q_INVOKABLE void butLimparImgens_clickHandler();
    Q_INVOKABLE void butEliminarBD_clickHandler();
    Q_INVOKABLE void butEnviarBD_clickHandler();
    Q_INVOKABLE void butReceberBD_clickHandler();

private:
    bool Gravar();
    /// Shows the outcome of a call, on whichever screen the representative is by then.
    synchronisation::Outcome showOutcome() const;
    /// Shows how far an exchange of the database has come while this screen is shown, and then its outcome.
    std::pair<synchronisation::Outcome, synchronisation::Progress> showExchange();

signals:
    void progressChanged();

private:
    components::ComboUp m_lingua{*this};
    QString m_webService;
    QString m_nome;
    QString m_email;
    QString m_imagens;
    bool m_photoCache = false; ///< The choice last tapped; typing another folder does not move it.
    bool m_ordemCodigo = false;
    bool m_detalhesTamanho = false;
    QString m_progresso;
};

} // namespace views
