// Whether a component is still there after running code that may free it,
// such as the handler of one of its events: the watch hears of the
// component's destruction as every component linked to it does.
#pragma once

#include "Component.h"

namespace classes {

class TComponentWatch : private TComponent {
public:
    explicit TComponentWatch(TComponent& watched) : TComponent(nullptr), FWatched(&watched) {
        watched.FreeNotification(this);
    }
    // Unlinked here, so the watched component is not told of the watch going away.
    ~TComponentWatch() override {
        if (FWatched) RemoveFreeNotification(FWatched);
    }
    TComponentWatch(const TComponentWatch&) = delete;
    TComponentWatch& operator=(const TComponentWatch&) = delete;

    bool StillThere() const { return FWatched != nullptr; }

protected:
    void Notification(TComponent* component, Operation operation) override {
        TComponent::Notification(component, operation);
        if (operation == Operation::Remove && component == FWatched) FWatched = nullptr;
    }

private:
    TComponent* FWatched;
};

}  // namespace classes
