// Splits the text form into tokens: identifiers (dotted ones included),
// integers, floats, strings, and single-character symbols. Binary values
// are not tokens: their hex digits would read as numbers and identifiers,
// so the parser hands the part after '{' to ReadHexBytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

struct TextPosition {
    std::size_t Line = 1;
    std::size_t Column = 1;  // counted in characters, not bytes
};

// Raises EParserError, e.g. "Line 12, column 5: expected '=' after property name".
[[noreturn]] void FailAt(TextPosition position, std::string_view what);

enum class TokenKind { EndOfText, Identifier, Integer, Float, String, Symbol };

struct TextFormToken {
    TokenKind Kind = TokenKind::EndOfText;
    TextPosition Position;
    std::string Text;  // Identifier as written; the character of a Symbol
    int64_t Integer = 0;
    double Real = 0;
    // String: the characters of quoted runs and #codes written next to each
    // other, such as 'OK'#13'Done'. Joining with '+' is left to the parser.
    std::u32string Characters;
};

class TextFormLexer {
public:
    // The text must be UTF-8; a leading byte order mark is skipped.
    explicit TextFormLexer(std::string_view text);

    TextFormToken Next();

    // Inside a binary value: skips blanks and consumes a '@', which marks a
    // file reference, if there is one.
    bool TakeFileReferenceMark();
    // Inside a binary value: the bytes its hex digits spell, up to and
    // including the closing '}'. `start` is where the value began.
    std::vector<uint8_t> ReadHexBytes(TextPosition start);

private:
    bool AtEnd() const { return FOffset >= FText.size(); }
    // The character at the current position; 0 at the end of the text.
    char32_t Current() const { return FCurrent; }
    // The byte after the current character, or 0.
    char NextByte() const;
    void Advance();
    void DecodeCurrent();
    void SkipBlanks();
    TextFormToken StartToken(TokenKind kind) const;

    TextFormToken ReadIdentifier();
    TextFormToken ReadNumber();
    TextFormToken ReadHexNumber();
    TextFormToken ReadString();
    void ReadQuoted(TextFormToken& token);
    void ReadCharacterCode(TextFormToken& token);
    std::string ReadDigits();
    // Numbers must not run straight into letters, as in "12px".
    void CheckNumberEnd(const TextFormToken& token) const;

    std::string_view FText;
    std::size_t FOffset = 0;
    char32_t FCurrent = 0;
    std::size_t FCurrentSize = 0;
    TextPosition FPosition;
};

}  // namespace classes
