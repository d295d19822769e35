/*
 * Declares what the menu's layout reads and calls: a name without a change signal, two flags that
 * share one, and a handler for the chosen entry.
 */
#pragma once

#include "components/Screen.h"
#include "dao/records/Enums.h"

namespace views {

/// The home menu, and the first-run flow on a device that has no data yet.
class TamiroHomeView : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString nome READ nome CONSTANT)
    Q_PROPERTY(bool comMarcacoes READ comMarcacoes NOTIFY changed)
    Q_PROPERTY(bool comOrcamentos READ comOrcamentos NOTIFY changed)

public:
    // The handler's switch has no default, so an entry added here does nothing until it gets a
    // case there.
    enum Entry {
        Configuracoes,
        Sincronizar,
        Clientes,
        Artigos,
        Sair,
        Encomendas,
        Marcacoes,
        Orcamentos,
        Visitas,
        Analises
    };
    Q_ENUM(Entry)

    explicit TamiroHomeView(components::Navigator &navigator);

    QString nome() const;
    bool comMarcacoes() const;
    bool comOrcamentos() const;

    // The parameter type is fully qualified because moc records it as text.
    Q_INVOKABLE void list_clickHandler(views::TamiroHomeView::Entry val);

private:
    void creationComplete() override;
    void openOrderList(dao::TipoDossie tipo);
};

} // namespace views
