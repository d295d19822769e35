#pragma once

#include "components/View.h"

namespace components {

/// A screen of the stack. Its layout is `<class name>Page.qml`, a `ScreenPage`.
class Screen : public components::View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenView)
    QML_UNCREATABLE("built by the navigator")

public:
    bool isShown() const override;
    /// The BACK key and the app bar's back button: leaves the screen.
    Q_INVOKABLE void back() override;

    // A screen that has been left navigates no more, so a second tap or a late answer does no harm.
    template <typename Data>
    void push(Route<Data> route, std::type_identity_t<Data> data = {})
    {
        if (isShown())
            navigator().push(route, std::move(data));
    }

protected:
    using View::View;

    template <typename Data>
    void replace(Route<Data> route, std::type_identity_t<Data> data = {})
    {
        if (isShown())
            navigator().replace(route, std::move(data));
    }

    void pop();

    /// Runs when another screen has been built to take this one's place, whichever way it was left.
    virtual void left() {}

private:
    friend class Navigator;

    std::shared_ptr<void> m_data; ///< Keeps the route's data for a screen that refers to it.
};

} // namespace components
