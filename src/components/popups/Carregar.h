#pragma once

#include "components/Popup.h"

namespace components {

/// The wait box. Only whoever opened it closes it; keep it in a QPointer for that.
class Carregar : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QString msg MEMBER m_msg CONSTANT)

public:
    Carregar(Navigator &navigator, QString msg) : Popup(navigator), m_msg(std::move(msg)) {}

    void fecharAlerta() { cancel(); }
    void back() override {}

private:
    bool closesOnTurn() const override { return false; }

    QString m_msg;
};

} // namespace components
