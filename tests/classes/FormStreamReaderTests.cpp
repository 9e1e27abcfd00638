// Malformed streams: whatever the bytes, the reader must raise EReadError
// naming the fault, or read a tree, and never crash or read out of bounds.
#include "Exceptions.h"
#include "FormPrinting.h"
#include "FormStreamReader.h"
#include "FormStreamWriter.h"
#include "SampleForm.h"
#include "StreamBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace classes::test {
namespace {

// The message of the EReadError that reading raises, or a note that none came.
std::string ReadError(const Bytes& stream) {
    // Only EReadError is caught; any other exception escapes and fails the calling test, so the
    // tests also check the kind of failure.
    try {
        ReadFormStream(stream);
    } catch (const EReadError& error) {
        return error.Message();
    }
    return "no error";
}

TEST(FormStreamReaderTest, ReportsOffsetPlaceAndFault) {
    const Bytes stream = StreamWithProperty({0x0C, 0xFF, 0xFF, 0xFF, 0xFF});
    // FF FF FF FF read as a signed length gives -1; the message carries the offset, the place as
    // object.property in brackets, then the fault.
    EXPECT_EQ(ReadError(stream), "Stream read error at offset 12 (A.P): LString length -1 is negative");
}

TEST(FormStreamReaderTest, PlaceNamesNestedObjectsAndItems) {
    const Bytes stream = StreamBuilder()
                             .Chars("TPF0")
                             .Short("TForm1")
                             .Short("Form1")
                             .Raw({0})
                             .Short("TGrid")
                             .Short("Grid")
                             .Short("Columns")
                             .Raw({0x0E, 0x01, 0x00, 0x01})
                             .Short("Title.Caption")
                             .Raw({0x06, 0x09, 'a'})
                             .Result();
    // Counting a length byte per short string, 55 bytes precede the 0x06 tag (4+7+6+1+6+5+8+4+14),
    // so offset 56 is the String's length byte; 9 bytes are claimed but only one remains. The 00
    // closing an empty first item makes the next item Columns[1], counted from zero.
    EXPECT_EQ(ReadError(stream),
              "Stream read error at offset 56 (Form1.Grid.Columns[1].Title.Caption): "
              "String of 9 bytes runs past the end of the stream");
}

TEST(FormStreamReaderTest, RejectsAMissingSignature) {
    // Too short, a wrong fourth character and reordered signature bytes all report offset 0.
    for (const Bytes& stream : {Bytes{}, Bytes{'T', 'P', 'F'}, Bytes{'T', 'P', 'F', '1', 0x02, 'T', 'A', 0, 0, 0},
                                Bytes{'F', '0', 'T', 'P'}}) {
        EXPECT_EQ(ReadError(stream),
                  "Stream read error at offset 0: the stream does not start with the TPF0 signature");
    }
}

TEST(FormStreamReaderTest, EveryTruncationRaisesReadError) {
    const Bytes stream = SampleFormStream();
    // Length 0 is included; every proper prefix must fail, so a cut stream is never taken as
    // complete.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        const Bytes truncated(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_NE(ReadError(truncated), "no error") << "truncated to " << length << " bytes";
    }
}

// Corrupted streams either fail cleanly or read as a tree; such a tree must
// be storable, and its stream must read back to the same stream again.
TEST(FormStreamReaderTest, CorruptedStreamsFailCleanlyOrReadConsistently) {
    const Bytes original = SampleFormStream();
    // A fixed seed makes the corruptions the same on every run.
    std::mt19937 random(20240601);
    // Positions span the whole sample, which therefore must not be empty.
    std::uniform_int_distribution<std::size_t> position(0, original.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> changes(1, 4);
    int readable = 0;
    for (int round = 0; round < 4000; ++round) {
        Bytes corrupted = original;
        for (int i = changes(random); i > 0; --i) corrupted[position(random)] = static_cast<uint8_t>(byte(random));
        try {
            const Bytes rewritten = WriteFormStream(ReadFormStream(corrupted));
            // The rewrite is not compared with the corrupted input, only with its own re-read and
            // rewrite, since a readable corruption need not match what the writer produces.
            ASSERT_EQ(WriteFormStream(ReadFormStream(rewritten)), rewritten) << "round " << round;
            ++readable;
        } catch (const EReadError&) {
        }
    }
    // Most corruptions hit strings and numbers and still read; both paths ran.
    EXPECT_GT(readable, 0);
    // Both bounds confirm that successes and failures each occurred.
    EXPECT_LT(readable, 4000);
}

// Skipping checks the layout of a value but does not decode its text.
enum class Fault { Layout, Text };

struct MalformedCase {
    const char* Name;
    Bytes Tagged;
    const char* Message;
    // Defaults to Layout, so only text faults need marking.
    Fault Kind = Fault::Layout;
};

// HugeWString's 0x7FFFFFFF units come to 4294967294 bytes, a count past 32 bits; NegativeBinary's
// 00 00 00 80 is -2147483648. An item order may be Int8, Int16 or Int32, so a String or Int64
// order fails, as does a second order 02 01 where 01 should start the item.
const MalformedCase MalformedCases[] = {
    {"UnknownTag", {0x16}, "unknown value tag 22"},
    {"HighTag", {0xFF}, "unknown value tag 255"},
    {"HugeLString", {0x0C, 0xFF, 0xFF, 0xFF, 0x7F}, "LString of 2147483647 bytes runs past the end"},
    {"HugeWString", {0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}, "WString of 4294967294 bytes runs past the end"},
    {"LongBinary", {0x0A, 0xE8, 0x03, 0x00, 0x00, 1, 2, 3}, "Binary of 1000 bytes runs past the end"},
    {"LongUTF8String", {0x14, 0x05, 0x00, 0x00, 0x00, 'a', 'b'}, "UTF8String of 5 bytes runs past the end"},
    {"LongString", {0x06, 0xC8, 'a', 'b', 'c'}, "String of 200 bytes runs past the end"},
    {"LongIdent", {0x07, 0x0A, 'a', 'b'}, "short string of 10 bytes runs past the end"},
    {"NegativeLString", {0x0C, 0xFE, 0xFF, 0xFF, 0xFF}, "LString length -2 is negative"},
    {"NegativeBinary", {0x0A, 0x00, 0x00, 0x00, 0x80}, "Binary length -2147483648 is negative"},
    {"NegativeWString", {0x12, 0xFF, 0xFF, 0xFF, 0xFF}, "WString length -1 is negative"},
    {"LoneHighSurrogate",
     {0x12, 0x01, 0x00, 0x00, 0x00, 0x00, 0xD8},
     "WString holds an unpaired surrogate",
     Fault::Text},
    {"LoneLowSurrogate", {0x12, 0x02, 0x00, 0x00, 0x00, 0x00, 0xDC, 0x00, 0xD8}, "unpaired surrogate", Fault::Text},
    {"BadUTF8String", {0x14, 0x02, 0x00, 0x00, 0x00, 0xC3, 0x28}, "UTF8String is not valid UTF-8", Fault::Text},
    {"BadIdent", {0x07, 0x02, 0xC0, 0xAF}, "short string is not valid UTF-8", Fault::Text},
    {"BadSetElement", {0x0B, 0x01, 0xFF, 0x00}, "short string is not valid UTF-8", Fault::Text},
    {"StringItemOrder", {0x0E, 0x06, 0x01, '1', 0x01, 0x00, 0x00}, "String value where a collection item's order"},
    {"Int64ItemOrder", {0x0E, 0x13, 1, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x00}, "Int64 value where a collection item's"},
    {"TwoItemOrders", {0x0E, 0x02, 0x01, 0x02, 0x02, 0x01, 0x00, 0x00}, "Int8 value where a collection item's"},
    {"TruncatedExtended", {0x05, 0x00, 0x00, 0x00}, "Extended value runs past the end"},
    {"UnclosedList", {0x01, 0x02, 0x01}, "stream ends where the end of a list was expected"},
};

class MalformedValueTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedValueTest, RaisesReadErrorNamingTheFault) {
    const Bytes stream = StreamWithProperty(GetParam().Tagged);
    // The stream ends in the two end markers; cut them where the value is
    // unfinished, so that they cannot pass for its missing bytes.
    const std::string message = ReadError(Bytes(stream.begin(), stream.end() - 2));
    // Messages are matched as substrings, so each case gives only its distinctive part.
    EXPECT_NE(message.find(GetParam().Message), std::string::npos) << message;
    // The place must begin with the root A and property P.
    EXPECT_NE(message.find("(A.P"), std::string::npos) << message;
}

TEST_P(MalformedValueTest, SkippingRaisesReadErrorForBadLayout) {
    const Bytes& tagged = GetParam().Tagged;
    FormStreamReader reader(tagged);
    // Layout faults must raise while skipping; text faults skip cleanly to the end because skipped
    // bytes are not decoded.
    if (GetParam().Kind == Fault::Layout) {
        EXPECT_THROW(reader.SkipValue(), EReadError);
    } else {
        reader.SkipValue();
        EXPECT_EQ(reader.Position(), tagged.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, MalformedValueTest, testing::ValuesIn(MalformedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FormStreamReaderTest, RejectsMalformedObjects) {
    const struct {
        Bytes Stream;
        const char* Fault;
    } cases[] = {
        {StreamBuilder().Chars("TPF0").Raw({0x00, 0x00}).Result(), "offset 4: object without a class name"},
        {StreamBuilder().Chars("TPF0").Raw({0xF0, 0x00, 0x00}).Result(), "offset 5: object without a class name"},
        {StreamBuilder().Chars("TPF0").Raw({0xF2, 0x06, 0x01, '1'}).Short("TA").Raw({0, 0, 0}).Result(),
         "offset 5: String value where an Int8, Int16 or Int32 belongs"},
        {StreamBuilder().Chars("TPF0").Short("TA").Short("A").Raw({0}).Raw({0xF2}).Result(),
         "offset 11 (A): stream ends where a value was expected"},
    };
    // A zero-length class name fails at offset 4, or at 5 after the flagless prefix 0xF0; flag 2
    // demands an integer child position, so a String at offset 5 fails; in the last stream the
    // prefix sits at offset 10 and nothing follows it at 11.
    for (const auto& malformed : cases) {
        const std::string message = ReadError(malformed.Stream);
        EXPECT_NE(message.find(malformed.Fault), std::string::npos) << message;
    }
}

// Objects nested `levels` deep, the root counting as one.
Bytes NestedObjects(std::size_t levels) {
    StreamBuilder builder;
    builder.Chars("TPF0");
    // Each level is class T, an empty name and a 0 closing its properties.
    for (std::size_t i = 0; i < levels; ++i) builder.Short("T").Short("").Raw({0});
    // One 0 per level then closes each level's children, innermost first.
    for (std::size_t i = 0; i < levels; ++i) builder.Raw({0});
    return builder.Result();
}

// A property holding lists nested so that, with the root, `levels` nest.
Bytes NestedLists(std::size_t levels) {
    return StreamWithProperty([levels] {
        // levels - 1 list starts, then as many ends; the root object supplies the remaining level,
        // so levels must be at least 1.
        Bytes lists(levels - 1, 0x01);
        lists.insert(lists.end(), levels - 1, 0x00);
        return lists;
    }());
}

TEST(FormStreamReaderTest, NestingUpToTheLimitReads) {
    // Exactly MaxFormNesting levels must still read; the limit is inclusive.
    EXPECT_EQ(ReadError(NestedObjects(MaxFormNesting)), "no error");
    EXPECT_EQ(ReadError(NestedLists(MaxFormNesting)), "no error");
}

TEST(FormStreamReaderTest, NestingPastTheLimitRaisesReadError) {
    for (const Bytes& stream :
         {NestedObjects(MaxFormNesting + 1), NestedLists(MaxFormNesting + 1), NestedLists(100000)}) {
        const std::string message = ReadError(stream);
        EXPECT_NE(message.find("nesting deeper than 64 levels"), std::string::npos) << message;
    }
}

TEST(FormStreamReaderTest, SkippingDeepNestingRaisesReadError) {
    // 100000 list starts with no ends; either the nesting limit or the end of the stream raises,
    // and only the exception type is checked.
    const Bytes lists(100000, 0x01);
    FormStreamReader reader(lists);
    EXPECT_THROW(reader.SkipValue(), EReadError);
}

TEST(FormStreamReaderTest, PeekingAtTheEndRaisesReadError) {
    // With an empty stream, each peek or read must raise instead of reading past the end.
    FormStreamReader reader(Bytes{});
    EXPECT_THROW(reader.EndOfList(), EReadError);
    EXPECT_THROW(reader.PeekValueType(), EReadError);
    EXPECT_THROW(reader.ReadByte(), EReadError);
}

}  // namespace
}  // namespace classes::test
