/*
 * Appends bytes to an internal buffer. Each method returns the builder, so calls chain, and Result
 * reads the finished bytes.
 */
#include "StreamBuilder.h"

namespace classes::test {

StreamBuilder& StreamBuilder::Raw(std::initializer_list<uint8_t> bytes) {
    FBytes.insert(FBytes.end(), bytes);
    return *this;
}

StreamBuilder& StreamBuilder::Raw(const Bytes& bytes) {
    FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

StreamBuilder& StreamBuilder::Chars(std::string_view chars) {
    FBytes.insert(FBytes.end(), chars.begin(), chars.end());
    return *this;
}

// The length byte keeps only the low 8 bits of the size, so the text must stay under 256 bytes.
StreamBuilder& StreamBuilder::Short(std::string_view chars) {
    FBytes.push_back(static_cast<uint8_t>(chars.size()));
    return Chars(chars);
}

Bytes StreamWithProperty(const Bytes& taggedValue) {
    // The two zeros end the root's property list and then its child list.
    return StreamBuilder().Chars("TPF0").Short("TA").Short("A").Short("P").Raw(taggedValue).Raw({0, 0}).Result();
}

}  // namespace classes::test
