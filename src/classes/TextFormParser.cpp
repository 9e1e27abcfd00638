/*
 * A recursive-descent parser turns the text form into a FormObject tree, reading one token ahead
 * from a TextFormLexer. FToken always holds the current token. Each Parse method starts with its
 * first token current and returns with the token after its construct current. Nesting is counted
 * through objects, lists and collections and checked against MaxFormNesting. For binary values the
 * parser hands the text back to the lexer just past '{'. File references go through the readFile
 * callback, and a classes::Exception it raises is reported at the file name.
 */
#include "TextFormParser.h"

#include "Exceptions.h"
#include "TextEncoding.h"
#include "TextFormLexer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace classes {

namespace {

// Names and identifiers become short strings in the binary stream.
constexpr std::size_t MaxIdentifierSize = 255;
// The limit is counted in characters, but StringValue applies it only to ASCII, where one
// character is one byte, so it matches the length byte of a String.
constexpr std::size_t MaxShortStringCharacters = 255;

// Only `text` is folded, and only ASCII 'A' to 'Z', so `lowercase` must already be lower case:
// passing "True" would never match. The four-iterator std::equal also requires both lengths to be
// equal.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowercase) {
    return std::equal(text.begin(), text.end(), lowercase.begin(), lowercase.end(),
                      [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) == lower; });
}

// Each code point is appended as UTF-8 to one growing string.
std::string ToUtf8(const std::u32string& characters) {
    std::string text;
    for (const char32_t c : characters) AppendUtf8(text, c);
    return text;
}

// Plain ASCII that fits a length byte is a String; longer ASCII an LString;
// anything else a WString, which holds every character.
FormValue StringValue(const std::u32string& characters) {
    // 'Café' contains é (>= 0x80), so it becomes a WString. 300 ASCII characters become an
    // LString, and 'OK' a String. An empty string passes all_of and the size test, so it becomes a
    // String.
    const bool ascii = std::all_of(characters.begin(), characters.end(), [](char32_t c) { return c < 0x80; });
    if (!ascii) return FormValue::String(ToUtf8(characters), ValueType::WString);
    if (characters.size() > MaxShortStringCharacters) return FormValue::String(ToUtf8(characters), ValueType::LString);
    return FormValue::String(ToUtf8(characters));
}

using ReadFile = std::function<std::vector<uint8_t>(const std::string&)>;

// The parser lives only for one ParseTextForm call, which is why it can keep readFile by
// reference.
class Parser {
public:
    // Loads the first token so that FToken is valid before any Parse method looks at it.
    Parser(std::string_view text, const ReadFile& readFile) : FLexer(text), FReadFile(readFile) { Advance(); }

    FormObject ParseForm() {
        if (!IsObjectKeyword(FToken)) FailHere("expected 'object', 'inherited' or 'inline'");
        const TextFormToken keyword = FToken;
        Advance();
        // The root is nesting level 1; each child object adds one.
        FormObject root = ParseObject(keyword, 1);
        // After the root's 'end' only the end of the text may follow, so a second top-level object
        // is an error.
        if (FToken.Kind != TokenKind::EndOfText) FailHere("unexpected text after the end of the form");
        return root;
    }

private:
    // Errors point at the start of the current token.
    [[noreturn]] void FailHere(std::string_view what) const { FailAt(FToken.Position, what); }

    void Advance() { FToken = FLexer.Next(); }

    // A Symbol token carries its single character in Text, so front() is that character.
    bool IsSymbol(char symbol) const { return FToken.Kind == TokenKind::Symbol && FToken.Text.front() == symbol; }

    static bool IsKeyword(const TextFormToken& token, std::string_view keyword) {
        return token.Kind == TokenKind::Identifier && EqualsIgnoringCase(token.Text, keyword);
    }

    static bool IsObjectKeyword(const TextFormToken& token) {
        return IsKeyword(token, "object") || IsKeyword(token, "inherited") || IsKeyword(token, "inline");
    }

    void ExpectSymbol(char symbol, std::string_view what) {
        if (!IsSymbol(symbol)) FailHere(what);
        Advance();
    }

    // Measured in UTF-8 bytes, not characters, because the name is stored with a length byte.
    static void CheckIdentifierSize(const TextFormToken& token) {
        if (token.Text.size() > MaxIdentifierSize)
            FailAt(token.Position, "identifier longer than " + std::to_string(MaxIdentifierSize) + " bytes");
    }

    // The text is moved out because Advance replaces FToken straight afterwards.
    std::string ExpectIdentifier(std::string_view what) {
        if (FToken.Kind != TokenKind::Identifier) FailHere(what);
        CheckIdentifierSize(FToken);
        std::string name = std::move(FToken.Text);
        Advance();
        return name;
    }

    // Integer tokens are 64-bit. A value such as 2147483648 fails with the same message as a token
    // that is not an integer.
    int32_t ExpectInt32(std::string_view what) {
        if (FToken.Kind != TokenKind::Integer || FToken.Integer < std::numeric_limits<int32_t>::min() ||
            FToken.Integer > std::numeric_limits<int32_t>::max())
            FailHere(what);
        const auto value = static_cast<int32_t>(FToken.Integer);
        Advance();
        return value;
    }

    // A level equal to MaxFormNesting still passes; one more fails at the given position.
    void CheckLevel(std::size_t level, TextPosition position) const {
        if (level > MaxFormNesting)
            FailAt(position, "nesting deeper than " + std::to_string(MaxFormNesting) + " levels");
    }

    // The keyword has been consumed; the current token follows it.
    FormObject ParseObject(const TextFormToken& keyword, std::size_t level) {
        // Flags is assigned rather than or-ed here; ffChildPos is or-ed in afterwards.
        CheckLevel(level, keyword.Position);
        FormObject object;
        if (IsKeyword(keyword, "inherited"))
            object.Flags = ffInherited;
        else if (IsKeyword(keyword, "inline"))
            object.Flags = ffInline;

        // "Name: TClass", or just "TClass" for an object without a name.
        std::string first = ExpectIdentifier("expected an object name or class name");
        // "Button1: TButton" sets both name and class. "TButton" alone leaves Name empty.
        if (IsSymbol(':')) {
            Advance();
            object.Name = std::move(first);
            object.ClassName = ExpectIdentifier("expected a class name after ':'");
        } else {
            object.ClassName = std::move(first);
        }
        // The optional child position in brackets, e.g. "[2]", also sets ffChildPos.
        if (IsSymbol('[')) {
            Advance();
            object.ChildPos = ExpectInt32("expected a child position");
            object.Flags |= ffChildPos;
            ExpectSymbol(']', "expected ']' after the child position");
        }

        // If the text runs out before 'end', the token is EndOfText, not an Identifier, so the
        // next line reports it.
        while (!IsKeyword(FToken, "end")) {
            if (FToken.Kind != TokenKind::Identifier) FailHere("expected a property, an object or 'end'");
            const TextFormToken word = FToken;
            Advance();
            // A property may be called like a keyword, as in "Inline = True".
            if (IsObjectKeyword(word) && !IsSymbol('=')) {
                object.Children.push_back(ParseObject(word, level + 1));
            } else {
                // Once a child has been added, any further property fails at its name.
                if (!object.Children.empty()) FailAt(word.Position, "properties must come before child objects");
                object.Properties.push_back(ParseProperty(word, level));
            }
        }
        // Consumes 'end'.
        Advance();
        return object;
    }

    // The name has been consumed; `level` is that of the object or
    // collection the property belongs to.
    FormProperty ParseProperty(const TextFormToken& name, std::size_t level) {
        // The name is checked here because the callers take any identifier token without checking
        // its size.
        CheckIdentifierSize(name);
        ExpectSymbol('=', "expected '=' after property name");
        // The owner's level is passed on; ParseValue adds one only for lists and collections.
        return {name.Text, ParseValue(level)};
    }

    // Sets and binary values do not raise the level, since they hold no nested values.
    FormValue ParseValue(std::size_t level) {
        switch (FToken.Kind) {
        case TokenKind::Integer: {
            FormValue value = FormValue::Int(FToken.Integer);
            Advance();
            return value;
        }
        case TokenKind::Float: {
            FormValue value = FormValue::Float(FToken.Real);
            Advance();
            return value;
        }
        case TokenKind::String: return StringValue(ParseStringCharacters());
        case TokenKind::Identifier: return ParseIdentifierValue();
        case TokenKind::Symbol:
            if (IsSymbol('[')) return ParseSet();
            if (IsSymbol('(')) return ParseList(level + 1);
            if (IsSymbol('<')) return ParseCollection(level + 1);
            if (IsSymbol('{')) return ParseBinary();
            break;
        case TokenKind::EndOfText: break;
        }
        // Reached for any other symbol and for the end of the text.
        FailHere("expected a value");
    }

    // Strings joined with '+', which lets long strings span lines.
    std::u32string ParseStringCharacters() {
        // Takes the characters before Advance overwrites the token. 'a' + 'b' + 'c' yields "abc".
        std::u32string characters = std::move(FToken.Characters);
        Advance();
        while (IsSymbol('+')) {
            Advance();
            if (FToken.Kind != TokenKind::String) FailHere("expected a string after '+'");
            characters += FToken.Characters;
            Advance();
        }
        return characters;
    }

    // Keywords match in any case, so TRUE and nil both work. Any other identifier, dotted ones
    // included, is kept as written as an Ident.
    FormValue ParseIdentifierValue() {
        CheckIdentifierSize(FToken);
        FormValue value;
        if (IsKeyword(FToken, "true"))
            value = FormValue::Boolean(true);
        else if (IsKeyword(FToken, "false"))
            value = FormValue::Boolean(false);
        else if (IsKeyword(FToken, "nil"))
            value = FormValue::Nil();
        else if (IsKeyword(FToken, "null"))
            value = FormValue::Null();
        else
            value = FormValue::Ident(FToken.Text);
        Advance();
        return value;
    }

    // "[]" gives an empty set. "[a,]" fails, because ExpectIdentifier then sees ']'. Elements must
    // be identifiers.
    FormValue ParseSet() {
        Advance();
        std::vector<std::string> elements;
        if (!IsSymbol(']')) {
            elements.push_back(ExpectIdentifier("expected a set element"));
            while (IsSymbol(',')) {
                Advance();
                elements.push_back(ExpectIdentifier("expected a set element"));
            }
        }
        ExpectSymbol(']', "expected ',' or ']' in a set");
        return FormValue::Set(std::move(elements));
    }

    // Items have no separators between them. A missing ')' ends in "expected a value" at the end
    // of the text.
    FormValue ParseList(std::size_t level) {
        CheckLevel(level, FToken.Position);
        Advance();
        std::vector<FormValue> items;
        while (!IsSymbol(')')) {
            const TextPosition position = FToken.Position;
            // The item's position is saved so that a Null item is reported where it starts.
            items.push_back(ParseValue(level));
            // In a stream the Null tag ends a list.
            if (items.back().Type == ValueType::Null) FailAt(position, "Null cannot be a list item");
        }
        // Consumes ')'.
        Advance();
        return FormValue::List(std::move(items));
    }

    // Each item is 'item', an optional "[order]", properties, then 'end'. Properties use the
    // collection's level, so a list inside an item nests one level deeper.
    FormValue ParseCollection(std::size_t level) {
        CheckLevel(level, FToken.Position);
        Advance();
        std::vector<FormCollectionItem> items;
        while (!IsSymbol('>')) {
            if (!IsKeyword(FToken, "item")) FailHere("expected 'item' or '>'");
            Advance();
            FormCollectionItem item;
            if (IsSymbol('[')) {
                Advance();
                // The order is stored as an Int value holding a 32-bit integer.
                item.Order = FormValue::Int(ExpectInt32("expected an item order"));
                ExpectSymbol(']', "expected ']' after the item order");
            }
            while (!IsKeyword(FToken, "end")) {
                if (FToken.Kind != TokenKind::Identifier) FailHere("expected a property or 'end'");
                const TextFormToken name = FToken;
                Advance();
                item.Properties.push_back(ParseProperty(name, level));
            }
            // Consumes the item's 'end'. The Advance after the loop consumes '>'.
            Advance();
            items.push_back(std::move(item));
        }
        Advance();
        return FormValue::CollectionOf(std::move(items));
    }

    // The current token is the '{'; the lexer stands just past it.
    FormValue ParseBinary() {
        // The position of '{', which ReadHexBytes uses for its errors.
        const TextPosition start = FToken.Position;
        // Without '@' the lexer reads the hex digits through '}' itself. The following Advance
        // replaces the stale '{' token with whatever comes after the value.
        if (!FLexer.TakeFileReferenceMark()) {
            FormValue value = FormValue::Binary(FLexer.ReadHexBytes(start));
            Advance();
            return value;
        }
        // After '@', ordinary tokens resume: a file name string, which may be joined with '+', and
        // then '}'.
        Advance();
        if (FToken.Kind != TokenKind::String) FailHere("expected a quoted file name after '@'");
        const TextPosition namePosition = FToken.Position;
        const std::string path = ToUtf8(ParseStringCharacters());
        ExpectSymbol('}', "expected '}' after the file name");
        return FormValue::Binary(ReadReferencedFile(path, namePosition));
    }

    std::vector<uint8_t> ReadReferencedFile(const std::string& path, TextPosition position) const {
        // With an empty callback, any file reference is an error reported at the file name.
        if (!FReadFile) FailAt(position, "file references cannot be resolved here");
        // Only classes::Exception is turned into a positioned parse error; other exceptions pass
        // through unchanged.
        try {
            return FReadFile(path);
        } catch (const Exception& error) {
            FailAt(position, "cannot read '" + path + "': " + error.Message());
        }
    }

    TextFormLexer FLexer;
    const ReadFile& FReadFile;
    TextFormToken FToken;
};

}  // namespace

// Builds a temporary Parser and parses the whole text.
FormObject ParseTextForm(std::string_view text, const ReadFile& readFile) { return Parser(text, readFile).ParseForm(); }

}  // namespace classes
