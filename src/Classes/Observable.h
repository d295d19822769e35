#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

/// A field that tells its observers when it is given a different value. Read it with `field()`.
template <typename T>
class Observable
{
public:
    explicit Observable(T initial = {}) : m_value(std::move(initial)) {}
    Observable(const Observable &) = delete;

    const T &operator()() const { return m_value; }

    Observable &operator=(T value)
    {
        if (holds(value))
            return *this;
        m_value = std::move(value);
        for (const Observer &observer : std::vector(m_observers)) {
            if (observer.context)
                observer.notify();
        }
        return *this;
    }

    /// Calls `notify` after every change, for as long as `context` lives.
    void observe(QObject *context, std::function<void()> notify)
    {
        std::erase_if(m_observers, [](const Observer &observer) { return !observer.context; });
        m_observers.push_back({context, std::move(notify)});
    }

private:
    struct Observer
    {
        QPointer<QObject> context;
        std::function<void()> notify;
    };

    bool holds(const T &value) const
    {
        // An unset text equals the empty one, but means something else.
        if constexpr (std::is_same_v<T, QString>)
            return value == m_value && value.isNull() == m_value.isNull();
        else
            return value == m_value;
    }

    T m_value;
    std::vector<Observer> m_observers;
};
