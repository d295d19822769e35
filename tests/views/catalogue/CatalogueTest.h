#pragma once

#include "Classes/VariaveisGlobais.h"
#include "dao/records/Artigo.h"
#include "support/Demonstration.h"
#include "support/ScreenTest.h"
#include "support/StandIn.h"

/// At the home menu with the demonstration's articles, which are ordered by code and shown as a list.
class CatalogueTest : public ScreenTest
{
protected:
    CatalogueTest();

    void openDetails(const QString &codigo) { open(routes::ArtigoDetails, {.codigo = codigo}); }

    /// Puts a file into the images folder.
    static void writePicture(const QString &name, const QByteArray &bytes);
    /// A picture file of one colour.
    static QByteArray plain(Qt::GlobalColor colour, QSize size = {40, 30});
    /// What is drawn in the middle of a picture: "red", "green", "blue", "fallback" or "nothing".
    QString shown(QQuickItem *picture);
    QString shown(const QString &name) { return shown(control(name)); }

    StandIn office;
};
