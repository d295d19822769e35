#pragma once

#include <QList>

namespace backoffice {

/// Numbers that look random but follow from the seed alone, on every machine, so that any row of a book can
/// be made again without the rows before it.
class Dice
{
public:
    explicit Dice(quint64 seed) : m_state(seed * 0xd1342543de82ef95) {}
    explicit Dice(const QString &seed) : Dice(qChecksum(seed.toUtf8())) {}

    /// From 0 up to, but not including, 1.
    double fraction()
    {
        // SplitMix64.
        quint64 bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return double((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// Both ends included.
    int between(int lowest, int highest) { return lowest + int(fraction() * (highest - lowest + 1)); }
    bool oneIn(int times) { return between(1, times) == 1; }

    template <typename T>
    const T &pick(const QList<T> &choices)
    {
        return choices[between(0, int(choices.size()) - 1)];
    }

private:
    quint64 m_state;
};

} // namespace backoffice
