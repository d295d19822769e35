#pragma once

#include "support/ScreenTest.h"

struct Viewing
{
    const char *device;
    QSize size;
    const char *language;
};

void PrintTo(const Viewing &viewing, std::ostream *out);

/// A walk through an area's screens, made on a phone and on a tablet in each language:
/// `TEST_P(Gallery, Clients) { startAtHome(); ...; look("ClientesLista"); }`.
class Gallery : public ScreenTest, public testing::WithParamInterface<Viewing>
{
protected:
    void startAtHome() { ScreenTest::startAtHome(GetParam().size, GetParam().language); }

    /// Checks that every control on show is in reach, large enough and named, and that no text on show is cut
    /// short or broken within a word, and saves the picture as <device>-<language>/<name>.png.
    void look(const QString &name);

private:
    void check(QQuickItem *control);
};
