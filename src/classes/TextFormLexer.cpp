/*
 * Splits UTF-8 form text into tokens. The lexer keeps one decoded code point ahead (FCurrent,
 * FCurrentSize bytes at FOffset) and counts lines and columns in FPosition, so every error names
 * where it happened. Next skips blanks and picks a reader by the first character; each reader
 * consumes exactly its token and leaves the cursor on the character after it.
 * TakeFileReferenceMark and ReadHexBytes are called on their own for the '@' mark and the digits
 * inside a binary value's braces.
 */
#include "TextFormLexer.h"

#include "Exceptions.h"
#include "TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace classes {

namespace {

// A UTF-8 byte order mark at the very start is skipped by the constructor.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Symbols = "=:[](){}<>,+";
constexpr char32_t PastLastCodePoint = 0x110000;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char32_t c) {
    if (IsDigit(c)) return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

// Non-ASCII characters are allowed in identifiers, as in Delphi source.
bool IsIdentifierStart(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }

bool IsIdentifierPart(char32_t c) { return IsIdentifierStart(c) || IsDigit(c); }

// Printable ASCII is quoted, anything else shown by its decimal code, so a tab reads #9.
std::string Describe(char32_t c) {
    if (c > ' ' && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
    return "#" + std::to_string(static_cast<uint32_t>(c));
}

}  // namespace

void FailAt(TextPosition position, std::string_view what) {
    throw EParserError("Line " + std::to_string(position.Line) + ", column " + std::to_string(position.Column) + ": " +
                       std::string(what));
}

TextFormLexer::TextFormLexer(std::string_view text) : FText(text) {
    if (FText.starts_with(ByteOrderMark)) FOffset = ByteOrderMark.size();
    DecodeCurrent();
}

// Only feeds digit and identifier-start tests, where a non-ASCII lead byte answers as its whole
// character would.
char TextFormLexer::NextByte() const {
    const std::size_t next = FOffset + FCurrentSize;
    return next < FText.size() ? FText[next] : '\0';
}

// At the end FCurrent and FCurrentSize become 0, so tests of the current character simply fail;
// invalid UTF-8 raises at once.
void TextFormLexer::DecodeCurrent() {
    if (AtEnd()) {
        FCurrent = 0;
        FCurrentSize = 0;
        return;
    }
    std::size_t next = FOffset;
    const auto codePoint = NextCodePoint(FText, next);
    if (!codePoint) FailAt(FPosition, "the text is not valid UTF-8");
    FCurrent = *codePoint;
    FCurrentSize = next - FOffset;
}

// Columns count characters, not bytes, and restart at 1 after each '\n'; a '\r' counts as a
// column.
void TextFormLexer::Advance() {
    if (AtEnd()) return;
    if (FCurrent == '\n') {
        ++FPosition.Line;
        FPosition.Column = 1;
    } else {
        ++FPosition.Column;
    }
    FOffset += FCurrentSize;
    DecodeCurrent();
}

void TextFormLexer::SkipBlanks() {
    while (!AtEnd() && (Current() == ' ' || Current() == '\t' || Current() == '\r' || Current() == '\n')) Advance();
}

TextFormToken TextFormLexer::StartToken(TokenKind kind) const {
    TextFormToken token;
    token.Kind = kind;
    token.Position = FPosition;
    return token;
}

TextFormToken TextFormLexer::Next() {
    SkipBlanks();
    if (AtEnd()) return StartToken(TokenKind::EndOfText);
    const char32_t c = Current();
    if (IsIdentifierStart(c)) return ReadIdentifier();
    // "-5" is one number, while "- 5" fails because '-' is not among the symbols.
    if (IsDigit(c) || (c == '-' && IsDigit(static_cast<unsigned char>(NextByte())))) return ReadNumber();
    if (c == '$') return ReadHexNumber();
    if (c == '\'' || c == '#') return ReadString();
    if (c < 0x80 && Symbols.find(static_cast<char>(c)) != std::string_view::npos) {
        TextFormToken token = StartToken(TokenKind::Symbol);
        token.Text = static_cast<char>(c);
        Advance();
        return token;
    }
    FailAt(FPosition, "unexpected character " + Describe(c));
}

TextFormToken TextFormLexer::ReadIdentifier() {
    TextFormToken token = StartToken(TokenKind::Identifier);
    while (!AtEnd() && IsIdentifierPart(Current())) {
        AppendUtf8(token.Text, Current());
        Advance();
        // Dots join identifier parts into one token, so "Font.Name" is one identifier; a dot
        // before a digit or blank ends it.
        if (Current() == '.' && IsIdentifierStart(static_cast<unsigned char>(NextByte()))) {
            token.Text += '.';
            Advance();
        }
    }
    return token;
}

std::string TextFormLexer::ReadDigits() {
    std::string digits;
    while (!AtEnd() && IsDigit(Current())) {
        digits += static_cast<char>(Current());
        Advance();
    }
    return digits;
}

// Refuses a number followed straight by an identifier character, e.g. "12abc" or "$1G".
void TextFormLexer::CheckNumberEnd(const TextFormToken& token) const {
    if (!AtEnd() && IsIdentifierPart(Current())) FailAt(token.Position, "invalid number");
}

TextFormToken TextFormLexer::ReadNumber() {
    TextFormToken token = StartToken(TokenKind::Integer);
    std::string text;
    if (Current() == '-') {
        text += '-';
        Advance();
    }
    text += ReadDigits();
    // A dot becomes a decimal point only before a digit, so "1." stays the integer 1 with the dot
    // left unread.
    if (Current() == '.' && IsDigit(static_cast<unsigned char>(NextByte()))) {
        token.Kind = TokenKind::Float;
        text += '.';
        Advance();
        text += ReadDigits();
    }
    // The exponent letter is kept as 'e'; "2E-3" becomes the Float text "2e-3".
    if (Current() == 'e' || Current() == 'E') {
        token.Kind = TokenKind::Float;
        text += 'e';
        Advance();
        if (Current() == '+' || Current() == '-') {
            text += static_cast<char>(Current());
            Advance();
        }
        if (!IsDigit(Current())) FailAt(FPosition, "expected the digits of an exponent");
        text += ReadDigits();
    }
    CheckNumberEnd(token);

    const char* const end = text.data() + text.size();
    const auto result = token.Kind == TokenKind::Float ? std::from_chars(text.data(), end, token.Real)
                                                       : std::from_chars(text.data(), end, token.Integer);
    // from_chars reports too large a value, e.g. "99999999999999999999" for an int64_t, as out of
    // range.
    if (result.ec != std::errc() || result.ptr != end) FailAt(token.Position, "number " + text + " is out of range");
    return token;
}

TextFormToken TextFormLexer::ReadHexNumber() {
    TextFormToken token = StartToken(TokenKind::Integer);
    Advance();
    std::string digits;
    while (!AtEnd() && HexDigitValue(Current()) >= 0) {
        digits += static_cast<char>(Current());
        Advance();
    }
    if (digits.empty()) FailAt(token.Position, "expected hex digits after '$'");
    CheckNumberEnd(token);
    uint64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, 16);
    // $7FFFFFFFFFFFFFFF is the largest accepted; $8000000000000000 is refused, and so is anything
    // past 64 bits.
    if (result.ec != std::errc() || value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        FailAt(token.Position, "number $" + digits + " is out of range");
    token.Integer = static_cast<int64_t>(value);
    return token;
}

TextFormToken TextFormLexer::ReadString() {
    TextFormToken token = StartToken(TokenKind::String);
    // Quoted parts and #codes written with no blank between them make one string, e.g.
    // 'ab'#13#10'cd'.
    while (!AtEnd() && (Current() == '\'' || Current() == '#')) {
        if (Current() == '\'')
            ReadQuoted(token);
        else
            ReadCharacterCode(token);
    }
    return token;
}

void TextFormLexer::ReadQuoted(TextFormToken& token) {
    const TextPosition start = FPosition;
    Advance();
    for (;;) {
        // A quoted part may not span lines; the error names where the part started.
        if (AtEnd() || Current() == '\n' || Current() == '\r') FailAt(start, "unterminated string");
        if (Current() == '\'') {
            Advance();
            // A doubled quote stands for one quote character.
            if (AtEnd() || Current() != '\'') return;
        }
        // Reached for ordinary characters and for the second quote of a doubled pair, so 'it''s'
        // yields it's.
        token.Characters += Current();
        Advance();
    }
}

void TextFormLexer::ReadCharacterCode(TextFormToken& token) {
    const TextPosition start = FPosition;
    Advance();
    const std::string digits = ReadDigits();
    if (digits.empty()) FailAt(start, "expected a decimal character code after '#'");
    // The clamp holds the running value at most 0x110000, so a long digit run cannot overflow.
    char32_t code = 0;
    for (const char digit : digits)
        code = std::min<char32_t>(code * 10 + static_cast<char32_t>(digit - '0'), PastLastCodePoint);
    // #55296, a surrogate, and anything from 1114112 up are refused.
    if (!IsScalarValue(code)) FailAt(start, "#" + digits + " is not a Unicode character");
    token.Characters += code;
}

// Consumes an '@' after blanks when there is one and says whether it did; anything else is left
// unread.
bool TextFormLexer::TakeFileReferenceMark() {
    SkipBlanks();
    if (AtEnd() || Current() != '@') return false;
    Advance();
    return true;
}

// Expects the cursor after the opening '{' and reads through '}'; blanks may fall anywhere, even
// inside a byte, so "{A B}" gives 0xAB.
std::vector<uint8_t> TextFormLexer::ReadHexBytes(TextPosition start) {
    std::vector<uint8_t> bytes;
    bool highNibble = true;
    for (;;) {
        SkipBlanks();
        if (AtEnd()) FailAt(start, "binary value is not closed with '}'");
        if (Current() == '}') {
            Advance();
            break;
        }
        const int nibble = HexDigitValue(Current());
        if (nibble < 0) FailAt(FPosition, "unexpected character " + Describe(Current()) + " in a binary value");
        // The first digit of a pair opens a byte as its high half; the second fills in the low
        // half.
        if (highNibble)
            bytes.push_back(static_cast<uint8_t>(nibble << 4));
        else
            bytes.back() = static_cast<uint8_t>(bytes.back() | nibble);
        highNibble = !highNibble;
        Advance();
    }
    // An odd count, e.g. "{ABC}", leaves a half byte and raises.
    if (!highNibble) FailAt(start, "binary value has an odd number of hex digits");
    return bytes;
}

}  // namespace classes
