#pragma once

#include "components/Screen.h"
#include "dao/records/Enums.h"

namespace views {

/// The menu of the charts of all clients together.
class Analises : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")

public:
    explicit Analises(components::Navigator &navigator) : Screen(navigator) {}

    Q_INVOKABLE void entradaVendas_clickHandler() { openChart(dao::Origem::Documentos); }
    Q_INVOKABLE void entradaEncomendas_clickHandler() { openChart(dao::Origem::Encomendas); }

private:
    void openChart(dao::Origem origem);
};

} // namespace views
