#pragma once

#include "Classes/Traducoes.h"
#include "components/Navigator.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// The application: one window with a stack of screens, starting on the home menu.
class Tamiro
{
public:
    struct Options
    {
        QSize size{420, 760};
        bool animated = true;
    };

    explicit Tamiro(const Options &options);
    ~Tamiro() { m_navigator.detach(); }

    components::Navigator &navigator() { return m_navigator; }
    QQuickWindow &window() { return *m_window; }

private:
    Traducoes m_traducoes;
    components::Navigator m_navigator;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};
