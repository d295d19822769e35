/*
 * Adds only the question's text to a pop-up; the answer reaches the asker through the inherited
 * commit and cancel handlers.
 */
#pragma once

#include "components/Popup.h"

namespace components {

/// A question, confirmed or declined.
class Alert : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a screen")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    Alert(Navigator &navigator, QString message) : Popup(navigator), m_message(std::move(message)) {}

private:
    QString m_message;
};

} // namespace components
