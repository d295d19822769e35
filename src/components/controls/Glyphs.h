#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace components {

/// The characters of the icon font by the names of its icons, such as "shopping_cart". A name drawn as it is
/// is shaped letter by letter into the font's ligature each time it is laid out, and drawn as a text of that
/// many letters; its character is a single glyph.
class Glyphs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The name itself when the font has no icon of that name.
    Q_INVOKABLE static QString character(const QString &name);
};

} // namespace components
