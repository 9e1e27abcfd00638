// Spells out binary form streams byte by byte for the tests, so that what
// the reader and writer are checked against is the format itself and not
// the output of our own writer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace classes::test {

using Bytes = std::vector<uint8_t>;

class StreamBuilder {
public:
    StreamBuilder& Raw(std::initializer_list<uint8_t> bytes);
    StreamBuilder& Raw(const Bytes& bytes);
    StreamBuilder& Chars(std::string_view chars);
    // A length byte and the characters.
    StreamBuilder& Short(std::string_view chars);

    const Bytes& Result() const { return FBytes; }

private:
    Bytes FBytes;
};

// "TPF0", a root object "A: TA" with one property P holding the given
// tagged value, and the two end markers.
Bytes StreamWithProperty(const Bytes& taggedValue);

}  // namespace classes::test
