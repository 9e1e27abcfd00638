// A small set of enumeration values, the C++ counterpart of a set type.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace classes {

template <class E>
class SetOf {
public:
    constexpr SetOf() = default;
    constexpr SetOf(std::initializer_list<E> elements) {
        for (E e : elements) Include(e);
    }
    constexpr void Include(E e) { FBits |= Bit(e); }
    constexpr void Exclude(E e) { FBits &= ~Bit(e); }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const SetOf&) const = default;

private:
    static constexpr uint32_t Bit(E e) { return uint32_t{1} << static_cast<unsigned>(e); }
    uint32_t FBits = 0;
};

}  // namespace classes
