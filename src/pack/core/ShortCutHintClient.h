// A control on the ribbon with a shortcut hint of its own, shown while the
// ribbon shows its shortcut hints: the pager tells it when they come and go.
// Kept apart from the pager so that such a control need not know its class.
#pragma once

namespace pack {

class ShortCutHintClient {
public:
    virtual void ShowShortCutHint() = 0;
    virtual void HideShortCutHint() = 0;

protected:
    ~ShortCutHintClient() = default;
};

}  // namespace pack
