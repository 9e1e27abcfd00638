#include "PackUnits.h"

#include "MenuAnimation.h"

namespace pack {

namespace {

constexpr vcl::UnitInfo Units[] = {
    {SaveAndDisableMenuAnimation, RestoreMenuAnimation},
};

}  // namespace

std::span<const vcl::UnitInfo> PackUnits() { return Units; }

}  // namespace pack
