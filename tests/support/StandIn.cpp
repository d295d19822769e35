#include "support/StandIn.h"

#include "platform/Worker.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

StandIn::StandIn(backoffice::Book book) : Server(std::move(book))
{
    EXPECT_TRUE(listen());
    setUpRepresentative(address());
}

std::shared_ptr<std::promise<void>> holdAfterReading(backoffice::Server &server, const QString &operation)
{
    EXPECT_TRUE(waitUntil([&] { return server.held(operation) > 0; })) << operation.toStdString();
    const auto reading = holdWorker();
    server.release(operation);
    EXPECT_TRUE(waitUntil([] { return platform::workWaiting() > 0; }));
    reading->set_value();
    auto held = holdWorker();
    // The reading's outcome, which the worker has handed to the window's thread by the time it holds.
    QCoreApplication::sendPostedEvents();
    return held;
}
