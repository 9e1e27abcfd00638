// The states an item of a poly list is in: normal, pressed (down), under the
// pointer (hovered) or chosen (selected). Each state draws with its own fill
// and font.
#pragma once

#include "Properties.h"
#include "SetOf.h"

namespace pack {

enum class TItemState { isNormal, isDown, isHovered, isSelected };
using TItemStates = classes::SetOf<TItemState>;

inline constexpr classes::EnumName<TItemState> ItemStateNames[] = {
    {"isNormal", TItemState::isNormal},
    {"isDown", TItemState::isDown},
    {"isHovered", TItemState::isHovered},
    {"isSelected", TItemState::isSelected},
};

}  // namespace pack
