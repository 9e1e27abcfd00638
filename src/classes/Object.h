// The root of the object model: every framework object can name its class
// and answer whether it descends from another one.
#pragma once

#include <string>

namespace classes {

class TClassInfo;

class TObject {
public:
    virtual ~TObject() = default;
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }

    const std::string& ClassName() const;
    bool InheritsFrom(const TClassInfo& ancestor) const;
};

// Objects that the stored forms can fill in: they have published properties.
class TPersistent : public TObject {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

}  // namespace classes

// Gives a class its own class information; the definition of StaticClassInfo()
// in the class's .cpp lists its published properties and methods.
#define DECLARE_CLASS_INFO()                               \
    static const ::classes::TClassInfo& StaticClassInfo(); \
    const ::classes::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
