#pragma once

#include "support/Driver.h"
#include "support/Sandbox.h"
#include "views/Routes.h"

/// The real application, offscreen, on a device of the test's own. Any warning, from a layout or from Qt,
/// fails the test.
class ScreenTest : public Sandbox, public Driver
{
protected:
    ScreenTest();
    ~ScreenTest() override;

    /// Starts in English and past the first-run pop-up. Change rights in `varGlobal()` afterwards, since
    /// starting loads them.
    void startAtHome(QSize size = phone, const QString &language = "en_US");

    /// Ends the process, as it were, and starts it again.
    void restart();

    /// Saves what the window shows, as <name>.png in the directory OLVAMO_SCREENSHOTS if that is set.
    void screenshot(const QString &name);

private:
    QtMessageHandler m_previousHandler;
};
