#pragma once

#include "components/Popup.h"
#include "components/Screen.h"
#include "formats/Texts.h"

namespace components {

/// The message box. It stays until it has been read, whatever the device or the screen under it does.
class Alerta : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QString msg READ msg CONSTANT)
    /// The message as it is drawn: no figure wraps away from its label.
    Q_PROPERTY(QString shown READ shown CONSTANT)
    Q_PROPERTY(QString til MEMBER m_til CONSTANT)
    Q_PROPERTY(bool cImagem MEMBER m_cImagem CONSTANT)

public:
    /// `cImagem` adds the picture of success.
    Alerta(Navigator &navigator, QString msg, QString til = {}, bool cImagem = false)
        : Popup(navigator), m_msg(std::move(msg)), m_til(std::move(til)), m_cImagem(cImagem)
    {
    }

    QString msg() const { return m_msg; }
    QString shown() const { return formats::keepFiguresWithLabels(m_msg); }
    void back() override { commit(); }

private:
    bool closesOnTurn() const override { return false; }
    bool outlivesScreen() const override { return true; }

    QString m_msg;
    QString m_til;
    bool m_cImagem;
};

/// Shows a message over whichever screen is there: for an answer that may come after its own was left.
inline void announce(Navigator &navigator, const QString &message, bool success = false)
{
    if (Screen *screen = navigator.screen())
        screen->open<Alerta>(message, "", success);
}

} // namespace components
