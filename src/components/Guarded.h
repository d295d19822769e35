#pragma once

#include <QMetaObject>

namespace components {

/// A view whose handlers may throw. Every call from a layout arrives through `qt_metacall`, so an error
/// stops here and never unwinds through Qt. A property is read, and may be written, through the class's
/// static meta-call instead, which no override sees: its getter and setter must not throw.
template <typename ViewType>
class Guarded final : public ViewType
{
public:
    using ViewType::ViewType;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        int result = -1;
        this->attempt([&] { result = ViewType::qt_metacall(call, id, arguments); });
        return result;
    }
};

} // namespace components
