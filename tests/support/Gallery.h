#pragma once

#include "support/ScreenTest.h"

struct Viewing
{
    const char *device;
    QSize size;
    const char *language;
};

void PrintTo(const Viewing &viewing, std::ostream *out);

/// A walk through an area's screens, made on a phone in each language and on a tablet:
/// `TEST_P(Gallery, Clients) { startAtHome(); ...; look("ClientesLista"); }`.
class Gallery : public ScreenTest, public testing::WithParamInterface<Viewing>
{
protected:
    void startAtHome() { ScreenTest::startAtHome(GetParam().size, GetParam().language); }

    /// Checks that every control on show is in reach, large enough, named and not cut short, and saves the
    /// picture as <device>-<language>/<name>.png.
    void look(const QString &name);

private:
    void check(QQuickItem *control);
};
