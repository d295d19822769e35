#pragma once

#include "backoffice/Call.h"

#include <functional>

namespace backoffice {

class Office;

enum class Type { Text, Flag, Bytes, Tables };

struct Parameter
{
    QString name;
    Type type = Type::Text;
};

struct Operation
{
    QString name;
    QList<Parameter> parameters;
    Type result;
    std::function<Answer(Office &, const Call &)> perform;
    Answer refusal = {};
};

/// The whole service. Its description, the reading of requests and the answers all follow from this list.
const QList<Operation> &operations();

/// Null for an unknown name.
const Operation *findOperation(const QString &name);

} // namespace backoffice
