#pragma once

#include "components/Navigator.h"

namespace components {

/// What screens and pop-ups have in common: the state and handlers behind one layout.
///
/// State is exposed as properties that notify through `changed`. Handlers may throw (see `Guarded`); property
/// getters and setters must not, for Qt reads properties, and may write them, past `Guarded`: they never
/// reach the store.
class View : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool animated READ isAnimated CONSTANT)

public:
    /// The class name without its namespace.
    QString name() const;
    QObject *layout() const { return parent(); }
    bool isAnimated() const { return m_navigator.isAnimated(); }
    /// For the layout, once it is out of sight. This view goes with it.
    Q_INVOKABLE void discardLayout() { layout()->deleteLater(); }

    /// False once a screen has been left or a pop-up closed. It then opens nothing but messages.
    virtual bool isShown() const = 0;
    /// The BACK key.
    virtual void back() = 0;

    /// Opens a pop-up, built from the navigator and `arguments`, over this view.
    template <typename PopupType, typename... Arguments>
    PopupType &open(Arguments &&...arguments)
    {
        auto *popup = new Guarded<PopupType>(m_navigator, std::forward<Arguments>(arguments)...);
        show(popup);
        return *popup;
    }

    /// Shows a message in an `Alerta`. It stays when this view is left.
    void alert(const QString &message);
    /// Asks a yes-or-no question in an `Alert`.
    Popup &ask(const QString &question, std::function<void()> yes);

    /// Runs an action that may throw, outside a handler. After an error it says so and returns false.
    bool attempt(const std::function<void()> &action) { return m_navigator.attempt(action); }
    /// The same for a save, release or deletion, whose caller leaves everything as it was when it fails.
    [[nodiscard]] bool trySave(const std::function<void()> &action);

    /// Numbers this view's selectors from 1.
    int nextComboNumber() { return ++m_combos; }

signals:
    void changed();

protected:
    explicit View(Navigator &navigator) : m_navigator(navigator) {}

    Navigator &navigator() const { return m_navigator; }

    /// Runs once the view is showing: the place to open a pop-up or another screen, or to start a request.
    virtual void creationComplete() {}

private:
    friend class Navigator;

    void show(Popup *popup);

    Navigator &m_navigator;
    int m_combos = 0;
};

} // namespace components
