#pragma once

#include "components/Popup.h"

namespace components {

/// Takes a text, or only shows one.
class WriteText : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(bool paraAlterar MEMBER m_paraAlterar CONSTANT)
    Q_PROPERTY(bool tall MEMBER m_tall CONSTANT)

public:
    struct Options
    {
        QString title;
        QString message;
        bool paraAlterar = false; ///< The text can be changed and confirmed.
        bool tall = false;        ///< As high as the screen, for a long text.
    };

    WriteText(Navigator &navigator, const Options &options, std::function<void(const QString &)> confirmed)
        : Popup(navigator),
          m_title(options.title),
          m_message(options.message),
          m_paraAlterar(options.paraAlterar),
          m_tall(options.tall)
    {
        onCommit([this, confirmed] { confirmed(m_message); });
    }

private:
    QString m_title;
    QString m_message;
    bool m_paraAlterar;
    bool m_tall;
};

} // namespace components
