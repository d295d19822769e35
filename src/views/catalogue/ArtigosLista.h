#pragma once

#include "components/Screen.h"
#include "panels/catalogue/ArticleBrowser.h"

namespace views {

/// The articles, as a list or as picture pages; a tap opens an article's details.
class ArtigosLista : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(views::ArticleBrowser *browser READ browser CONSTANT)

public:
    explicit ArtigosLista(components::Navigator &navigator);

    ArticleBrowser *browser() { return &m_browser; }

private:
    ArticleBrowser::Options browserOptions();

    ArticleBrowser m_browser{*this, browserOptions()};
};

} // namespace views
