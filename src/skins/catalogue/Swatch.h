#pragma once

#include "dao/records/Cor.h"
#include "formats/Texts.h"

#include <QColor>

namespace views {

/// The role `swatch` of a colour row.
inline QColor swatchOf(const dao::Cor &cor)
{
    return QColor::fromRgb(formats::convertStringToUint(cor.hexadecimal));
}

} // namespace views
