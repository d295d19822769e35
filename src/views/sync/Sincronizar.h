#pragma once

#include "components/Screen.h"
#include "formats/Texts.h"
#include "sync/Synchroniser.h"

namespace views {

/// Starts the exchanges with the back office, and shows how they go.
class Sincronizar : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(bool offersModelos MEMBER m_offersModelos CONSTANT)
    Q_PROPERTY(bool offersEncomendas MEMBER m_offersEncomendas CONSTANT)
    Q_PROPERTY(bool offersImagens MEMBER m_offersImagens CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool asking READ isAsking NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString imageStatus READ imageStatus NOTIFY changed)

public:
    /// On the first run it logs in at once, for the representative's settings.
    Sincronizar(components::Navigator &navigator, bool firstRun);

    bool isBusy() const { return m_synchroniser.isBusy(); }
    bool isAsking() const { return m_synchroniser.isAsking(); }
    /// The last line of the report; no figure wraps away from its label.
    QString status() const { return formats::keepFiguresWithLabels(m_synchroniser.status()); }
    QString imageStatus() const { return m_synchroniser.imageStatus(); }

    Q_INVOKABLE void butContinuar_clickHandler() { m_synchroniser.start(Mode::General); }
    Q_INVOKABLE void butSincoModelos_clickHandler() { m_synchroniser.start(Mode::Articles); }
    Q_INVOKABLE void butSincoEncomendas_clickHandler() { m_synchroniser.start(Mode::Orders); }
    Q_INVOKABLE void butSincroImagens_clickHandler() { m_synchroniser.start(Mode::Images); }

private:
    using Mode = synchronisation::Synchroniser::Mode;

    void creationComplete() override;
    void left() override { m_synchroniser.abandon(); }

    void offerDocuments();
    void showReport(const QString &report);

    synchronisation::Synchroniser m_synchroniser;
    bool m_firstRun;
    bool m_offersModelos;
    bool m_offersEncomendas;
    bool m_offersImagens;
};

} // namespace views
