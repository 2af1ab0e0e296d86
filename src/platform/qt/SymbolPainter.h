#pragma once

#include "platform/Image.h"

#include <QImage>

#include <optional>

namespace barlo {

// The system symbols, drawn as vector shapes at the symbol's point size and
// weight (1 point = 1 pixel) in opaque black on transparency, so that a
// template image can be tinted by whoever draws it. Nothing for a name this
// painter does not know.
std::optional<QImage> symbolImage(const SymbolImage& symbol);

} // namespace barlo
