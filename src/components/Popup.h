#pragma once

#include "components/View.h"

namespace components {

/// A modal pop-up, made for one use. Its layout is `<class name>Box.qml`, an `AlertaSkin`. BACK and a turn of
/// the device cancel it, and it goes without a word when the view that opened it does.
class Popup : public components::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupView)
    QML_UNCREATABLE("opened by a screen")

public:
    // These run after the pop-up has closed, and only while the view that opened it is still shown.
    Popup &onCommit(std::function<void()> handler);
    Popup &onCancel(std::function<void()> handler);

    Q_INVOKABLE void commit() { close(m_committed); }
    Q_INVOKABLE void cancel() { close(m_cancelled); }

    bool isShown() const override { return m_open; }
    void back() override { cancel(); }

protected:
    using View::View;

    virtual bool closesOnTurn() const { return true; }
    virtual bool outlivesScreen() const { return false; }
    /// Runs when the pop-up goes, whichever way, before any handler.
    virtual void left() {}

private:
    friend class Navigator;
    friend class View;

    void close(const std::function<void()> &handler);

    QPointer<View> m_owner;
    std::function<void()> m_committed;
    std::function<void()> m_cancelled;
    bool m_open = false;
};

} // namespace components
