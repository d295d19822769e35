/*
 * Gives a test its own device and the means to wait for the event loop and the worker. The
 * constructor fills in the device before the test body runs; the destructor lets calls end, drops
 * the state of the process and resets the device last. waitUntil carries the other waits, and
 * holdWorker blocks the worker so that a test can look at what happens meanwhile.
 */
#include "support/Sandbox.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/GlobalDAO.h"
#include "platform/Device.h"
#include "platform/Worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

Sandbox::Sandbox()
{
    auto &device = platform::device();
    device.storageDirectory = m_root.filePath("storage");
    device.userDirectory = m_root.filePath("user");
    device.systemName = "Linux";
    device.hardwareAddresses = [] { return QStringList{"", "02:00:00:AB:CD:EF"}; };
    device.now = [this] { return now; };
    device.openLink = [this](const QUrl &link) { openedLinks << link; };
    device.exit = [this] { exited = true; };
    QDir().mkpath(device.storageDirectory);
    QDir().mkpath(device.userDirectory);
}

Sandbox::~Sandbox()
{
    waitForCallsToEnd(); // Or their answers would arrive in the next test.
    restartProcess();
    // The functions set in the constructor hold a pointer to this object, so they must be gone
    // before its members are.
    platform::device() = {};
}

void Sandbox::waitForCallsToEnd()
{
    const auto isSession = [](const QObject *child) { return child->objectName() == "soap session"; };
    EXPECT_TRUE(waitUntil([&] { return std::ranges::none_of(qApp->children(), isSession); }));
}

void Sandbox::restartProcess()
{
    VariaveisGlobais::reset();
    dao::GlobalDAO::close();
}

bool waitUntil(const std::function<bool()> &condition)
{
    // Wakes the loop for conditions that no event announces, and for the deadline.
    QTimer tick;
    tick.start(10ms);
    for (const QDeadlineTimer deadline(40s); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions alone when no event loop is running, so a
        // condition that waits for an object to disappear would never hold without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool waitUntilStored(const std::function<bool()> &condition)
{
    if (!waitUntil(condition))
        return false;
    // The worker takes its work in order and the window hears of it in order, so once this has been heard of,
    // so has everything given before it.
    auto heard = std::make_shared<bool>(false);
    // The flag is shared because the outcome may still arrive after a wait that gave up has
    // returned.
    platform::beside([] {}, [heard](std::exception_ptr) { *heard = true; });
    return waitUntil([heard] { return *heard; });
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << (text.isNull() ? "unset" : '"' + text.toStdString() + '"');
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate &date, std::ostream *out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << (value.isValid() ? value.typeName() : "null") << '(' << value.toString().toStdString() << ')';
}

std::shared_ptr<std::promise<void>> holdWorker()
{
    auto held = std::make_shared<std::promise<void>>();
    std::promise<void> holding;
    platform::beside([go = held->get_future().share(), &holding] {
        holding.set_value();
        // A promise that is dropped unkept also ends this wait, as its future then becomes ready
        // with an error.
        go.wait();
    });
    // Once this returns the worker is inside the call, so work given later queues behind it.
    holding.get_future().wait();
    return held;
}
