#pragma once

#include "services/soap/Envelope.h"
#include "services/soap/Fault.h"
#include "services/soap/Values.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace soap {

/// Who waits for the outcome of one call.
struct Responder
{
    QPointer<QObject> context;
    std::function<void(const std::optional<Answer> &)> onAnswer;
    std::function<void(const Fault &)> onFault;
};

/// A call under way, whose answer is a `QString`, a `bool` or a `formats::TableResult`.
template <typename T>
class Call
{
public:
    /// Nothing for an answer without a value.
    using Result = std::optional<T>;

    explicit Call(std::shared_ptr<Responder> responder) : m_responder(std::move(responder)) {}

    /// The outcome is delivered in a later event, unless `context` has died by then; `qApp` serves for one
    /// that must be handled whatever becomes of the screen. When `onResult` throws, `onFault` is told why.
    void then(QObject *context, std::function<void(const Result &)> onResult,
              std::function<void(const Fault &)> onFault = {}) const
    {
        const auto onAnswer = [onResult = std::move(onResult)](const std::optional<Answer> &answer) {
            onResult(answer ? Result(valueOf(*answer)) : Result());
        };
        *m_responder = {context, onAnswer, std::move(onFault)};
    }

private:
    static T valueOf(const Answer &answer)
    {
        if constexpr (std::is_same_v<T, bool>)
            return readValue(ValueType::Flag, answer.text).toBool();
        else if constexpr (std::is_same_v<T, QString>)
            return answer.text;
        else
            return answer.tables;
    }

    std::shared_ptr<Responder> m_responder;
};

} // namespace soap
