// A persistent object that tells its holder of every change of its values,
// and passes on the changes of the objects nested in it, so the holder can
// act on them (repaint, lay out again). Its stored values are declared with
// the value fields, which call Changed() on a real change.
#pragma once

#include <functional>

#include "Object.h"

namespace classes {

class TNotifyPersistent : public TPersistent {
public:
    DECLARE_CLASS_INFO()
    TNotifyPersistent() = default;
    TNotifyPersistent(const TNotifyPersistent&) = delete;
    TNotifyPersistent& operator=(const TNotifyPersistent&) = delete;

    void Changed();
    std::function<void()> OnChange;

protected:
    // Makes the changes of a nested object changes of this one.
    void Watch(TNotifyPersistent& part);
};

}  // namespace classes
