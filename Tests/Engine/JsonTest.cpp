/*
 * Pins down what callers get from the JSON reader, serializer, object and value types. Text enters
 * either as a decoded string through Create or as raw file bytes through CreateFromFileBytes, and
 * Deserialize turns it into a shared root that stays null when the text is refused. Conversions
 * and key lookup come first, then which texts are accepted and how strings and bytes decode, with
 * both entry ways held to the same result. The closing tests hold on to parts of a tree after its
 * root is gone and watch through weak pointers when the tree is released.
 */
#include "Core/FileHelper.h"
#include "Json/Json.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The success flag is dropped: Root starts null, so callers recognise a refused text by an invalid
// pointer.
TSharedPtr<FJsonObject> Parse(const FString& Text)
{
    TSharedPtr<FJsonObject> Root;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Root);
    return Root;
}

TSharedPtr<FJsonObject> ParseUtf8(const std::string& Text) { return Parse(FString::FromUTF8(Text)); }

// One JSON value under the key "v" and what each conversion reads from it. An empty Json means
// the key is absent.
struct FConversionCase
{
    // Spliced as it stands after {"v":, so a string case has to carry its own quotes.
    const char* Json;
    EJson Type;
    const char16_t* Text;
    bool Flag;
    double Number;
    // Zero both for an empty array and for anything that is not an array; Type tells the two
    // apart.
    int32 ListLength;
    bool IsObject;
};

// Numbers become text with at most six decimals and at least one, so 2.9999999 reads "3.0" while
// the number itself keeps its value. A string's flag and its number follow different rules. "
// -3x" starts with the integer -3, which makes the flag true, but it is not numeric as a whole, so
// the number is 0. "0.5" is the reverse: its leading integer is 0, so the flag is false, yet the
// number is 0.5. "1e5" gives a true flag and the number 0, since an exponent is not accepted in a
// string.
const FConversionCase ConversionCases[] = {
    // Numbers read as text, flag, number.
    {"3", EJson::Number, u"3.0", true, 3, 0, false},
    {"2.5", EJson::Number, u"2.5", true, 2.5, 0, false},
    {"0.3333333333333333", EJson::Number, u"0.333333", true, 0.3333333333333333, 0, false},
    {"0", EJson::Number, u"0.0", false, 0, 0, false},
    {"-0.0", EJson::Number, u"0.0", false, 0, 0, false},
    {"0.5", EJson::Number, u"0.5", true, 0.5, 0, false},
    {"-2.25", EJson::Number, u"-2.25", true, -2.25, 0, false},
    {"2.9999999", EJson::Number, u"3.0", true, 2.9999999, 0, false},
    {"1e2", EJson::Number, u"100.0", true, 100, 0, false},
    // Flags.
    {"true", EJson::Boolean, u"true", true, 1, 0, false},
    {"false", EJson::Boolean, u"false", false, 0, 0, false},
    // Strings: the text as it is; flags by word or leading integer; numbers only when numeric.
    {"\"True\"", EJson::String, u"True", true, 0, 0, false},
    {"\"yes\"", EJson::String, u"yes", true, 0, 0, false},
    {"\"ON\"", EJson::String, u"ON", true, 0, 0, false},
    {"\"tRUE\"", EJson::String, u"tRUE", true, 0, 0, false},
    {"\"false\"", EJson::String, u"false", false, 0, 0, false},
    {"\"No\"", EJson::String, u"No", false, 0, 0, false},
    {"\"off\"", EJson::String, u"off", false, 0, 0, false},
    {"\"OFF\"", EJson::String, u"OFF", false, 0, 0, false},
    {"\"Onion\"", EJson::String, u"Onion", false, 0, 0, false},
    {"\"0\"", EJson::String, u"0", false, 0, 0, false},
    {"\"12\"", EJson::String, u"12", true, 12, 0, false},
    {"\"  -3x\"", EJson::String, u"  -3x", true, 0, 0, false},
    {"\" 3\"", EJson::String, u" 3", true, 0, 0, false},
    {"\"abc\"", EJson::String, u"abc", false, 0, 0, false},
    {"\"0.5\"", EJson::String, u"0.5", false, 0.5, 0, false},
    {"\"12.5\"", EJson::String, u"12.5", true, 12.5, 0, false},
    {"\"+3\"", EJson::String, u"+3", true, 3, 0, false},
    {"\"-2\"", EJson::String, u"-2", true, -2, 0, false},
    {"\"1e5\"", EJson::String, u"1e5", true, 0, 0, false},
    {"\"1.2.3\"", EJson::String, u"1.2.3", true, 0, 0, false},
    {"\".\"", EJson::String, u".", false, 0, 0, false},
    {"\"\"", EJson::String, u"", false, 0, 0, false},
    // Containers, null and a missing key give the empty values; only an array is a list.
    {"[1,2,3]", EJson::Array, u"", false, 0, 3, false},
    {"[]", EJson::Array, u"", false, 0, 0, false},
    {"{\"a\":1}", EJson::Object, u"", false, 0, 0, true},
    {"null", EJson::Null, u"", false, 0, 0, false},
    {"", EJson::None, u"", false, 0, 0, false},
};

TEST(JsonConversion, EveryKindOfValueReadsAsTextFlagNumberListAndObject)
{
    for (const FConversionCase& Case : ConversionCases)
    {
        SCOPED_TRACE(Case.Json);
        // The row with an empty Json becomes "{}", so every getter is also tried on a key that is
        // not there.
        const std::string Text = *Case.Json ? std::string("{\"v\":") + Case.Json + "}" : std::string("{}");
        const TSharedPtr<FJsonObject> Root = ParseUtf8(Text);
        ASSERT_TRUE(Root.IsValid());

        // Through the object's getters, as the loader reads a record's keys.
        EXPECT_TRUE(Root->GetStringField(TEXT("v")).Equals(FString(Case.Text))) << Root->GetStringField(TEXT("v")).ToUTF8();
        EXPECT_EQ(Root->GetBoolField(TEXT("v")), Case.Flag);
        EXPECT_DOUBLE_EQ(Root->GetNumberField(TEXT("v")), Case.Number);
        EXPECT_EQ(Root->GetArrayField(TEXT("v")).Num(), Case.ListLength);
        // GetArrayField gives an empty list for [] and for a number alike; only the return value
        // of TryGetArrayField says that a list was really there.
        const FJsonValueList* List = nullptr;
        EXPECT_EQ(Root->TryGetArrayField(TEXT("v"), List), Case.Type == EJson::Array);
        EXPECT_EQ(Root->GetObjectField(TEXT("v")).IsValid(), Case.IsObject);

        // Through the value itself, as the loader reads the elements of a list.
        const TSharedPtr<FJsonValue> Value = Root->GetField(TEXT("v"));
        // An absent key has no value object at all, so the checks below, which dereference Value,
        // are skipped for it.
        if (Case.Type == EJson::None)
        {
            EXPECT_FALSE(Value.IsValid());
            EXPECT_FALSE(Root->HasField(TEXT("v")));
            continue;
        }
        // A JSON null does pass this check: GetField hands out a value of type Null for it,
        // although the typed getters read it as empty.
        ASSERT_TRUE(Value.IsValid());
        EXPECT_EQ(Value->Type, Case.Type);
        EXPECT_EQ(Value->IsNull(), Case.Type == EJson::Null);
        EXPECT_TRUE(Value->AsString().Equals(FString(Case.Text)));
        EXPECT_EQ(Value->AsBool(), Case.Flag);
        EXPECT_DOUBLE_EQ(Value->AsNumber(), Case.Number);
        EXPECT_EQ(Value->AsArray().Num(), Case.ListLength);
        EXPECT_EQ(Value->AsObject().IsValid(), Case.IsObject);
    }
}

TEST(JsonConversion, ListElementsConvertOneByOne)
{
    const TSharedPtr<FJsonObject> Root = ParseUtf8(R"({"Recipes":["b", 3, true, null, [1], {}, "", 0.25]})");
    ASSERT_TRUE(Root.IsValid());
    const FJsonValueList& List = Root->GetArrayField(TEXT("Recipes"));
    const char16_t* Expected[] = {u"b", u"3.0", u"true", u"", u"", u"", u"", u"0.25"};
    // Stops the test on a wrong count, because the loop uses the list's length to index Expected.
    ASSERT_EQ(List.Num(), int32(std::size(Expected)));
    for (int32 I = 0; I < List.Num(); ++I)
    {
        ASSERT_TRUE(List[I].IsValid());
        EXPECT_TRUE(List[I]->AsString().Equals(FString(Expected[I]))) << I;
    }
    // A list element that is not an object gives no object, so a loader sees a record without keys.
    EXPECT_FALSE(List[1]->AsObject().IsValid());
    // The {} at index 5 is a real object without fields, unlike the number at index 1, which gives
    // no object at all.
    EXPECT_TRUE(List[5]->AsObject().IsValid());
    EXPECT_EQ(List[5]->AsObject()->Values.Num(), 0);
}

TEST(JsonConversion, NumbersKeepFullDoublePrecision)
{
    struct FCase
    {
        const char* Json;
        double Expected;
    };
    // Several rows sit just past what a narrower type can hold. 16777217 is 2^24 + 1, which a
    // float cannot represent; 18446744073709551616 is 2^64, one more than a 64-bit unsigned
    // integer holds; -9223372036854775809 is one below the 64-bit signed minimum and rounds to
    // -2^63. The row ending in e30 has thirty decimals that the exponent cancels, giving exactly
    // 1. Values too small for a double become 0 and are not refused.
    const FCase Cases[] = {
        {"0.1", 0.1},
        {"16777217", 16777217.0},
        {"2147483647", 2147483647.0},
        {"9007199254740993", 9007199254740992.0},  // ties round to even
        {"18446744073709551616", 18446744073709551616.0},
        {"-9223372036854775809", -9223372036854775808.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000000000000001e30", 1.0},
        {"1e-400", 0.0},
        // An exponent past the range of int, with fraction digits: must neither overflow nor crash.
        {"1.0000000000e-2147483639", 0.0},
        {"1.0000000000e-99999999999999999999", 0.0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Json);
        const TSharedPtr<FJsonObject> Root = ParseUtf8(std::string("{\"n\":") + Case.Json + "}");
        ASSERT_TRUE(Root.IsValid());
        // Plain equality on purpose: EXPECT_DOUBLE_EQ would let a result pass that is a few units
        // off in the last place.
        EXPECT_EQ(Root->GetNumberField(TEXT("n")), Case.Expected);
    }
    // A number beyond the range of a double is not read as infinity: the text is refused.
    EXPECT_FALSE(ParseUtf8(R"({"n":1e400})").IsValid());
    // The mantissa and exponent look harmless apart, but -10e308 is -1e309, below the lowest
    // finite double.
    EXPECT_FALSE(ParseUtf8(R"({"n":-10e308})").IsValid());
}

TEST(JsonObject, KeysMatchWithoutCaseAndTheLastDuplicateWins)
{
    const TSharedPtr<FJsonObject> Root =
        ParseUtf8(R"({"NAME":"first","description":"d","Name":"second","recipes":["a"],"UNLOCKED":true})");
    ASSERT_TRUE(Root.IsValid());
    EXPECT_TRUE(Root->GetStringField(TEXT("Name")).Equals(FString(TEXT("second"))));
    EXPECT_TRUE(Root->GetStringField(TEXT("nAmE")).Equals(FString(TEXT("second"))));
    EXPECT_TRUE(Root->GetStringField(TEXT("Description")).Equals(FString(TEXT("d"))));
    EXPECT_EQ(Root->GetArrayField(TEXT("Recipes")).Num(), 1);
    EXPECT_TRUE(Root->GetBoolField(TEXT("Unlocked")));
    // Five names are written but "NAME" and "Name" share one entry, so four remain.
    EXPECT_EQ(Root->Values.Num(), 4);
    // No trimming and no partial match.
    EXPECT_FALSE(Root->HasField(TEXT("Name ")));
    EXPECT_FALSE(Root->HasField(TEXT("Nam")));
}

TEST(JsonObject, NullCountsAsMissingEvenWhenItIsTheLastDuplicate)
{
    // Each pair differs only in case and the later value replaces the earlier one, null included:
    // "Name" ends as null and reads as empty, "Flavor" ends as "sweet", and "Color" loses its
    // list.
    const TSharedPtr<FJsonObject> Root =
        ParseUtf8(R"({"Name":"kept?","name":null,"Flavor":null,"FLAVOR":"sweet","Color":[1],"color":null})");
    ASSERT_TRUE(Root.IsValid());
    EXPECT_TRUE(Root->GetStringField(TEXT("Name")).IsEmpty());
    EXPECT_TRUE(Root->GetStringField(TEXT("Flavor")).Equals(FString(TEXT("sweet"))));
    EXPECT_EQ(Root->GetArrayField(TEXT("Color")).Num(), 0);
    EXPECT_EQ(Root->GetNumberField(TEXT("Name")), 0.0);
    EXPECT_FALSE(Root->GetBoolField(TEXT("Name")));
    EXPECT_FALSE(Root->GetObjectField(TEXT("Name")).IsValid());
}

TEST(JsonObject, RepeatedNamesAmongManyKeepTheirFirstPlaceAndLastSpellingAndValue)
{
    // The text's first object holds 70 other names, so that a later object's names are not the
    // first few a document has seen; the object read follows, with names repeated in turns and in
    // alternating case.
    struct FCase
    {
        // How many fields are written in all; their names cycle through Distinct different ones.
        int32 Fields;
        int32 Distinct;
    };
    // Covers objects without repeats, with some, and one name given 40 times, at sizes from 2 to
    // 100 fields.
    const FCase Cases[] = {{2, 2}, {10, 10}, {10, 4}, {33, 33}, {100, 100}, {100, 30}, {40, 1}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Fields << " fields, " << Case.Distinct << " names");
        std::string Text = R"({"Padding":{)";
        for (int32 Index = 0; Index < 70; ++Index)
            Text += (Index ? ",\"pad" : "\"pad") + std::to_string(Index) + "\":0";
        Text += R"(},"Object":{)";
        for (int32 Index = 0; Index < Case.Fields; ++Index)
        {
            // Each full pass over the names flips the case. With 4 names, indexes 0 to 3 write
            // "key0" to "key3", 4 to 7 write "KEY0" to "KEY3", and 8 starts in lower case again.
            const bool bUpper = (Index / Case.Distinct) % 2 == 1;
            Text += (Index ? ",\"" : "\"") + std::string(bUpper ? "KEY" : "key") + std::to_string(Index % Case.Distinct) +
                    "\":" + std::to_string(Index);
        }
        Text += "}}";
        // The same text is read once as decoded text and once as file bytes, and both trees must
        // pass the same checks.
        const TSharedPtr<FJsonObject> Reads[] = {
            ParseUtf8(Text), [&] {
                TSharedPtr<FJsonObject> Root;
                FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromFileBytes(Text), Root);
                return Root;
            }()};
        for (const TSharedPtr<FJsonObject>& Root : Reads)
        {
            ASSERT_TRUE(Root.IsValid());
            // This refers into the tree, which Root keeps alive for the length of the loop body.
            const FJsonObject& Object = *Root->GetObjectField(TEXT("Object"));
            ASSERT_EQ(Object.Values.Num(), Case.Distinct);
            // Counts along with the iteration, which must visit names in the order they first
            // appeared, whatever was repeated later.
            int32 Name = 0;
            for (const auto& Field : Object.Values)
            {
                // The last time this name was given, and how it was spelt then.
                const int32 Last = Name + (Case.Fields - 1 - Name) / Case.Distinct * Case.Distinct;
                // With 10 fields over 4 names, name 2 was last given at 2 + (9 - 2) / 4 * 4 = 6.
                // That is pass 1, so the entry must read "KEY2" with the value 6. Name 1 was last
                // given at index 9 in pass 2, so it reads "key1" with the value 9.
                const bool bUpper = (Last / Case.Distinct) % 2 == 1;
                EXPECT_EQ(Field.first.ToUTF8(), (bUpper ? "KEY" : "key") + std::to_string(Name));
                EXPECT_EQ(Field.second->AsNumber(), double(Last));
                ++Name;
            }
        }
    }
}

TEST(JsonObject, GettersOnAHandBuiltObjectToleratePoorlyFilledFields)
{
    // A value slot that holds no value at all, or an object value without an object, reads as missing.
    FJsonObject Object;
    // The key is present but its pointer is null, so the getters must look at the pointer and not
    // only at whether the key exists.
    Object.Values.Add(FString(TEXT("Empty")), TSharedPtr<FJsonValue>());
    Object.Values.Add(FString(TEXT("NoObject")), MakeShared<FJsonValueObject>(TSharedPtr<FJsonObject>()));
    EXPECT_FALSE(Object.HasField(TEXT("Empty")));
    EXPECT_TRUE(Object.GetStringField(TEXT("Empty")).IsEmpty());
    EXPECT_EQ(Object.GetArrayField(TEXT("Empty")).Num(), 0);
    EXPECT_FALSE(Object.GetObjectField(TEXT("NoObject")).IsValid());
    // Starts null because TryGetObjectField reports through its return value; here an object value
    // exists but holds no object, so the answer is false.
    const TSharedPtr<FJsonObject>* Found = nullptr;
    EXPECT_FALSE(Object.TryGetObjectField(TEXT("NoObject"), Found));
}

struct FRootCase
{
    // A std::u16string keeps its own length, so a row can contain a NUL character.
    std::u16string Text;
    bool Valid;
};

TEST(JsonDeserialize, OnlyOneWholeObjectGivesARoot)
{
    using namespace std::string_literals;
    // Rows with \0 need the s suffix. Without it the text would end at the first NUL, and "{}\0"
    // would shrink to "{}", which is valid.
    const FRootCase Cases[] = {
        {u"{}", true},
        {u" \t\r\n{ \"a\" : [ ] } \n", true},
        {u"{\"a\":{\"b\":[{\"c\":null}]}}", true},
        {u"", false},
        {u"   \n", false},
        {u"[]", false},
        {u"[{}]", false},
        {u"3", false},
        {u"\"text\"", false},
        {u"null", false},
        {u"true", false},
        {u"{} {}", false},
        {u"{}x", false},
        {u"{}]", false},
        {u"{", false},
        {u"{\"a\":1", false},
        {u"{\"a\":1,}", false},
        {u"{\"a\":[1,]}", false},
        {u"{\"a\" 1}", false},
        {u"{'a':1}", false},
        {u"{a:1}", false},
        {u"{\"a\":01}", false},
        {u"{\"a\":.5}", false},
        {u"{\"a\":+1}", false},
        {u"{\"a\":1.}", false},
        {u"{\"a\":NaN}", false},
        {u"{\"a\":Infinity}", false},
        {u"{\"a\":tru}", false},
        {u"{\"a\":\"\\x\"}", false},
        {u"{\"a\":\"\\u12\"}", false},
        {u"{\"a\":\"\\uD800\"}", false},  // an escaped high surrogate needs its low half
        {u"{\"a\":\"line\nbreak\"}", false},
        {u"{/* note */}", false},
        {u"{} // note", false},
        {u"\uFEFF{}", false},  // a byte-order mark belongs to the file, not the text
        {u"{}\0"s, false},
        {u"{}\0{"s, false},
        {u"{\"a\":\"x\0y\"}"s, false},
    };
    for (const FRootCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Text).ToUTF8());
        // The reader is kept in a variable so that its error message can be read after Deserialize
        // returns.
        const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(FString(Case.Text));
        TSharedPtr<FJsonObject> Root = MakeShared<FJsonObject>();  // a stale object must not survive a failure
        EXPECT_EQ(FJsonSerializer::Deserialize(Reader, Root), Case.Valid);
        EXPECT_EQ(Root.IsValid(), Case.Valid);
        // The message doubles as a success flag: it must be empty when the text was accepted and
        // filled when it was refused.
        EXPECT_EQ(Reader->GetErrorMessage().IsEmpty(), Case.Valid) << Reader->GetErrorMessage().ToUTF8();
    }
}

TEST(JsonDeserialize, NestingIsBoundedAndDeepInputFailsCleanly)
{
    const int32 Max = TJsonReader<>::MaxDepth;
    // Builds a text with exactly Depth containers, the root object included. Nested(3, true, true)
    // gives {"a":[[1]]}; with bClosed false the text just ends after the 1.
    const auto Nested = [](int32 Depth, bool bArrays, bool bClosed)
    {
        // The root object, then Depth - 1 more containers inside it.
        std::string Text = "{\"a\":";
        for (int32 I = 1; I < Depth; ++I)
            Text += bArrays ? "[" : "{\"a\":";
        Text += "1";
        if (bClosed)
        {
            for (int32 I = 1; I < Depth; ++I)
                Text += bArrays ? "]" : "}";
            Text += "}";
        }
        return Text;
    };

    // Right at the bound the tree is built, can be walked to the bottom and released.
    {
        const TSharedPtr<FJsonObject> Root = ParseUtf8(Nested(Max, false, true));
        ASSERT_TRUE(Root.IsValid());
        // Node takes its own hold at each step down. The walk ends where "a" is the number 1, for
        // which GetObjectField gives no object; the count starts at 1 for the root.
        TSharedPtr<FJsonObject> Node = Root;
        int32 Depth = 1;
        while (Node->GetObjectField(TEXT("a")).IsValid())
        {
            Node = Node->GetObjectField(TEXT("a"));
            ++Depth;
        }
        EXPECT_EQ(Depth, Max);
        EXPECT_EQ(Node->GetNumberField(TEXT("a")), 1.0);
    }
    // Arrays count towards the bound just as objects do, so the same depth is accepted with them.
    EXPECT_TRUE(ParseUtf8(Nested(Max, true, true)).IsValid());

    // One level more fails, as does hostile depth, open or closed.
    for (const bool bArrays : {false, true})
    {
        SCOPED_TRACE(bArrays ? "arrays" : "objects");
        EXPECT_FALSE(ParseUtf8(Nested(Max + 1, bArrays, true)).IsValid());
        EXPECT_FALSE(ParseUtf8(Nested(100000, bArrays, true)).IsValid());
        // Without the closing brackets the text is broken as well as too deep, and it has to be
        // refused without exhausting the stack.
        EXPECT_FALSE(ParseUtf8(Nested(100000, bArrays, false)).IsValid());
    }
    // These two are already wrong near the start: a root must be an object, and a second brace
    // cannot stand where a key belongs.
    EXPECT_FALSE(ParseUtf8(std::string(100000, '[')).IsValid());
    EXPECT_FALSE(ParseUtf8(std::string(100000, '{')).IsValid());

    const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(FString::FromUTF8(Nested(100000, false, true)));
    TSharedPtr<FJsonObject> Root;
    EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Root));
    // Checks the reason and not just the failure, since this text is well formed apart from its
    // depth.
    EXPECT_TRUE(Reader->GetErrorMessage().Contains(FString(TEXT("deep")))) << Reader->GetErrorMessage().ToUTF8();
}

TEST(JsonStrings, EscapesAndSurrogatesDecodeToUtf16)
{
    struct FCase
    {
        std::u16string Json;  // the string literal as it stands in the text, quotes included
        std::u16string Expected;
    };
    using namespace std::string_literals;
    const FCase Cases[] = {
        {u"\"plain\"", u"plain"},
        {u"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", u"\"\\/\b\f\n\r\t"},
        {u"\"\\u00e9\\u20AC\"", u"\u00e9\u20ac"},
        {u"\"\\ud83d\\ude00\"", u"\xD83D\xDE00"},
        {u"\"a\\u0000b\""s, u"a\0b"s},
        {u"\"\u00e9\U0001F600\"", u"\u00e9\U0001F600"},
        // Unpaired surrogates, escaped or raw, read as U+FFFD instead of failing the text.
        {u"\"\\uDC00x\"", u"\xFFFDx"},
        {u"\"\xDC00x\"", u"\xFFFDx"},
        {u"\"x\xD800\"", u"x\xFFFD"},
        {u"\"\xD800\xD800\xDC00\"", u"\xFFFD\xD800\xDC00"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Json).ToUTF8());
        // The literal is used as both key and value, so one row checks the decoding of both.
        const TSharedPtr<FJsonObject> Root = Parse(FString(u"{" + Case.Json + u":" + Case.Json + u"}"));
        ASSERT_TRUE(Root.IsValid());
        ASSERT_EQ(Root->Values.Num(), 1);
        const auto& Pair = *Root->Values.begin();
        EXPECT_EQ(Pair.first.GetStdString(), Case.Expected);  // keys decode like values
        EXPECT_EQ(Pair.second->AsString().GetStdString(), Case.Expected);
    }
}

TEST(JsonDeserialize, FileBytesDecodeBeforeReading)
{
    struct FCase
    {
        std::string Bytes;
        bool Valid;
        std::u16string Name;
    };
    using namespace std::string_literals;
    // FF FE marks UTF-16 with the low byte first and FE FF with the high byte first; the two rows
    // hold the same text with their bytes swapped. Each bad byte yields its own U+FFFD, so "a"
    // followed by FF and C3 becomes three characters. Rows that contain NUL bytes need the s
    // suffix to keep their full length.
    const FCase Cases[] = {
        {"{\"N\":\"Mint\"}", true, u"Mint"},
        {"\xEF\xBB\xBF{\"N\":\"Mint\"}", true, u"Mint"},
        {"\xFF\xFE{\0\"\0N\0\"\0:\0\"\0\xE9\0\"\0}\0"s, true, u"\u00e9"},
        {"\xFE\xFF\0{\0\"\0N\0\"\0:\0\"\0\xE9\0\"\0}"s, true, u"\u00e9"},
        // A bad byte inside a string becomes U+FFFD; outside one it is not JSON.
        {"{\"N\":\"a\xFF\xC3\"}", true, u"a\xFFFD\xFFFD"},
        {"{\xFF\"N\":1}", false, u""},
        {"\xFF\xFE{\0"s, false, u""},
        {"\xC0\x80{}", false, u""},
        {"\0\0\0\0"s, false, u""},
        {"\x1F\x8B\x08\x00\x00\x00", false, u""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Bytes));
        const TSharedPtr<FJsonObject> Root = Parse(FFileHelper::DecodeText(Case.Bytes));
        // Stops at a mismatch; for a refused text there is no root to read a name from, and the
        // row's Name is not looked at.
        ASSERT_EQ(Root.IsValid(), Case.Valid);
        if (Root)
        {
            EXPECT_EQ(Root->GetStringField(TEXT("n")).GetStdString(), Case.Name);  // keys ignore case
        }
    }
}

TEST(JsonDeserialize, ArbitraryBytesNeverCrash)
{
    // A fixed pseudo-random walk over short texts built from JSON's own characters and noise.
    const char Alphabet[] = "{}[]\":,0123456789-+.eE \\u\"tfnrlse\x80\xFF\xC3\xED";
    // A constant start makes every run try the same texts, so a crash can be repeated.
    uint32 State = 12345;
    for (int32 Round = 0; Round < 20000; ++Round)
    {
        std::string Bytes;
        const int32 Length = int32(State % 40);
        for (int32 I = 0; I < Length; ++I)
        {
            State = State * 1103515245u + 12345u;
            // Takes the upper half of the state, because the low bits of such a generator repeat
            // after short periods. The - 1 leaves out the terminating NUL of Alphabet.
            Bytes += Alphabet[(State >> 16) % (sizeof(Alphabet) - 1)];
        }
        // Moves the state on even when Length was 0. Without this step such a round would leave
        // the state as it was, and every later round would be the same empty one.
        State = State * 1103515245u + 12345u;
        // The added brace puts the noise inside an object, past the first check a root has to
        // meet.
        const TSharedPtr<FJsonObject> Root = Parse(FFileHelper::DecodeText("{" + Bytes));
        if (Root)
            for (const auto& Pair : Root->Values)
                (void)Pair.second->AsString();
    }
    SUCCEED();
}
}

namespace
{
// Every value of a tree as text, in field order, for comparing two reads of the same text.
std::string Dump(const FJsonValue& Value);

// Calls the overload for values, which calls this one for nested objects, hence the declaration
// above. The trailing commas are harmless because both sides of a comparison have them: {"a":[[]]}
// becomes "{a:[[],],}". A field whose pointer is null prints "?" instead of being dereferenced.
std::string Dump(const FJsonObject& Object)
{
    std::string Out = "{";
    for (const auto& Field : Object.Values)
        Out += Field.first.ToUTF8() + ":" + (Field.second.IsValid() ? Dump(*Field.second) : "?") + ",";
    return Out + "}";
}

// Messages can be compared in full only when both readers count the same offsets, which text with
// multi-byte characters does not guarantee.
enum class ECompareMessage { OnlyWhetherFailed, Exactly };

// File bytes read in place and the same bytes decoded to text first give the same tree, or
// both fail.
void ExpectSameReadBothWays(const std::string& Bytes, ECompareMessage CompareMessage)
{
    const TSharedRef<TJsonReader<>> Decoded = TJsonReaderFactory<>::Create(FFileHelper::DecodeText(Bytes));
    const TSharedRef<TJsonReader<>> InPlace = TJsonReaderFactory<>::CreateFromFileBytes(Bytes);
    TSharedPtr<FJsonObject> DecodedRoot, InPlaceRoot;
    // The decoded read serves as the reference, and the read in place has to agree with it. An
    // ASSERT that fails below leaves only this helper, so the caller's loop goes on with its next
    // text.
    const bool bDecoded = FJsonSerializer::Deserialize(Decoded, DecodedRoot);
    ASSERT_EQ(FJsonSerializer::Deserialize(InPlace, InPlaceRoot), bDecoded);
    ASSERT_EQ(InPlaceRoot.IsValid(), bDecoded);
    if (CompareMessage == ECompareMessage::Exactly)
    {
        EXPECT_EQ(InPlace->GetErrorMessage().ToUTF8(), Decoded->GetErrorMessage().ToUTF8());
    }
    else
    {
        // Even without comparing the wording, the in-place reader must leave a message exactly
        // when it failed.
        EXPECT_EQ(InPlace->GetErrorMessage().IsEmpty(), bDecoded);
    }
    if (bDecoded)
    {
        EXPECT_EQ(Dump(*InPlaceRoot), Dump(*DecodedRoot));
    }
}

std::string Dump(const FJsonValue& Value)
{
    switch (Value.Type)
    {
    case EJson::Object: return Dump(*Value.AsObject());
    case EJson::Array:
    {
        std::string Out = "[";
        for (const TSharedPtr<FJsonValue>& Element : Value.AsArray())
            Out += Dump(*Element) + ",";
        return Out + "]";
    }
    // Quotes keep the string "1" apart from the number 1, and the printer makes characters visible
    // that would not show in a failure message.
    case EJson::String: return "\"" + testing::PrintToString(Value.AsString().GetStdString()) + "\"";
    case EJson::Number: return testing::PrintToString(Value.AsNumber());
    // The type's number is added because null reads as empty text and would otherwise leave no
    // trace of its kind.
    default: return Value.AsString().ToUTF8() + "#" + std::to_string(int32(Value.Type));
    }
}

TEST(JsonDeserialize, FileBytesReadInPlaceGiveTheTreeOfTheirDecodedText)
{
    using namespace std::string_literals;
    // Rows carry no expected result: the test finds a difference between the two reads, not a
    // mistake they share. What is accepted or refused is pinned by the tables of the tests above.
    const std::string Cases[] = {
        R"({"Name":"Mint","n":[1,2.5,-0.0,1e2,12345678901234567890,0.1],"o":{"a":null,"b":true}})",
        "\xEF\xBB\xBF{\"N\":\"Mint\"}",
        "\xEF\xBB\xBF\xEF\xBB\xBF{}",
        "\xEF\xBB\xBF",
        "\xFF\xFE{\0\"\0N\0\"\0:\0\"\0\xE9\0\"\0}\0"s,
        "\xFE\xFF\0{\0\"\0N\0\"\0:\0\"\0\xE9\0\"\0}"s,
        // Bad bytes inside strings, one U+FFFD each, beside escapes and good sequences.
        "{\"N\xC3\":\"a\xFF\xC3\\u00e9\xE2\x82\xAC\xF0\x9F\x98\x80\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80x\"}",
        "{\"a\xE2\x82\":\"\xE2\x82\\\"\",\"b\":\"\xF0\x9F\x98\"}",
        // Escaped surrogates: paired, and lone ones that read as U+FFFD.
        R"({"s":"\ud83d\ude00|\uDC00|\udfff x"})",
        R"({"s":"\uD800"})",
        R"({"s":"\uD800\u0041"})",
        // Keys alike but for case, the last winning in place; keys repeated exactly.
        R"({"Name":"a","NAME":"b","x":1,"name":"c","x":2})",
        // Not JSON: bytes outside strings, NUL, an inner byte-order mark, numbers out of range.
        "{\xFF\"N\":1}",
        "{\"a\":\"x\0y\"}"s,
        "{\"a\":\"x\x1Fy\x1A\"}",
        "{}\0"s,
        "{\"a\":1}\xEF\xBB\xBF",
        R"({"n":1e400})",
        R"({"n":-1e309})",
        R"({"n":1e-400})",
        "",
        "[]",
        "{\"a\":[1,]}",
    };
    for (const std::string& Bytes : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Bytes));
        // Offsets may differ here: the euro sign in one row is three bytes in the file but a
        // single UTF-16 unit once decoded. So the wording of messages is not compared.
        ExpectSameReadBothWays(Bytes, ECompareMessage::OnlyWhetherFailed);
    }
}

TEST(JsonDeserialize, LongStringsAndWhitespaceReadFromBytesAsFromDecodedText)
{
    // Strings and whitespace runs longer than a sixteen-byte block, with escapes, bad bytes and
    // control characters at places on either side of a block's edge. The texts are ASCII apart
    // from bad bytes, so both reads report failures at the same offset.
    using namespace std::string_literals;
    // Has 36 characters, so it spans two whole sixteen-byte blocks and part of a third.
    const std::string Long = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<std::string> Cases;
    for (size_t At : {size_t(0), size_t(7), size_t(15), size_t(16), size_t(17), size_t(31), size_t(35)})
    {
        // A lone backslash takes its meaning from the character after it. Inserted at 0 it meets
        // "a", which is no escape, while at 17 it meets "r" and forms a valid \r. So the same
        // insert gives refused and accepted texts depending on the place.
        for (const std::string& Inner : {"\\"s, "\\u00e9"s, "\\\""s, "\xFF"s, "\x01"s, "\x19"s, "\x1A"s, "\x1F"s, "\0"s})
        {
            const std::string Text = Long.substr(0, At) + Inner + Long.substr(At);
            // The altered text stands as key and as value, and an unaltered long string follows,
            // so reading must pick up correctly after the special place.
            Cases.push_back("{\"" + Text + "\":\"" + Text + "\",\"k\":[\"" + Long + "\"]}");
            // Here the insert stands outside any string, after a run of At spaces, where none of
            // these pieces is allowed. Both reads have to stop at the same place.
            Cases.push_back("{\"k\":\"" + Long + "\"" + std::string(At, ' ') + Inner + "}");
        }
        // A valid text with whitespace before the key, before the colon and before the value. The
        // At + 20 newlines make one run longer than a block even when At is 0.
        Cases.push_back("{" + std::string(At, ' ') + "\n\t\r \"k\"" + std::string(At + 20, '\n') + ":" + std::string(At, '\t') + "1}");
    }
    for (const std::string& Bytes : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Bytes));
        ExpectSameReadBothWays(Bytes, ECompareMessage::Exactly);
    }
}

TEST(JsonDeserialize, ATreeReadFromBytesOutlivesItsReaderAndChangesLikeAnyOther)
{
    // Declared outside the block so that the reader, and the bytes it was given, are gone before
    // the tree is used.
    TSharedPtr<FJsonObject> Root;
    {
        const TSharedRef<TJsonReader<>> Reader =
            TJsonReaderFactory<>::CreateFromFileBytes(R"({"Name":"Moon Dew","List":["a",{"Deep":"b"}]})");
        ASSERT_TRUE(FJsonSerializer::Deserialize(Reader, Root));
    }
    EXPECT_EQ(Root->GetStringField(TEXT("name")).GetStdString(), u"Moon Dew");
    // Keys ignore case, so this replaces the parsed "Name" and adds no entry; with "List" and
    // "Extra" that makes three.
    Root->Values.Add(TEXT("NAME"), MakeShared<FJsonValueString>(FString(TEXT("Sun Dew"))));
    Root->Values.Add(TEXT("Extra"), MakeShared<FJsonValueNumber>(2.0));
    EXPECT_EQ(Root->Values.Num(), 3);
    EXPECT_EQ(Root->GetStringField(TEXT("Name")).GetStdString(), u"Sun Dew");
    EXPECT_EQ(Root->GetNumberField(TEXT("extra")), 2.0);
    const FJsonValueList& List = Root->GetArrayField(TEXT("List"));
    ASSERT_EQ(List.Num(), 2);
    EXPECT_EQ(List[1]->AsObject()->GetStringField(TEXT("deep")).GetStdString(), u"b");
    // Copies the object by value after the changes, so the copy must show both the parsed fields
    // and the added ones.
    const FJsonObject Copy = *Root;
    EXPECT_EQ(Copy.GetStringField(TEXT("name")).GetStdString(), u"Sun Dew");
    EXPECT_EQ(Copy.Values.Num(), 3);
}

// A tree with values at several depths, read both ways a text reaches the reader.
const char* const TakenOutJson =
    R"({"Name":"Moon Dew","List":["a",{"Deep":"b","More":[1,{"Last":"c"}]}],"Inner":{"Leaf":"d","Sub":{"Leaf":"e"}}})";

std::string Text(const TSharedPtr<FJsonValue>& Value) { return Value->AsString().ToUTF8(); }
std::string Leaf(const FJsonObject& Object, const TCHAR* Name) { return Object.GetStringField(Name).ToUTF8(); }

// A way to take something out of a parsed tree, and how to read it once the tree's root is gone.
struct FTakeOutCase
{
    const char* What;
    // Takes a piece out of the tree and returns a function that reads it later. That function must
    // capture the piece by value and nothing of Root, because the root pointer is gone by the time
    // it runs.
    std::function<std::function<std::string()>(const TSharedPtr<FJsonObject>&)> Take;
    const char* Expected;
};

// Each row copies, converts or moves a pointer in its own way, since each way has to end with a
// hold on the whole tree. A row that lost it would read freed memory or find the tree expired.
const FTakeOutCase TakeOutCases[] = {
    {"field by value",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedPtr<FJsonValue> Value = Root->GetField(TEXT("Name"));
         return [Value] { return Text(Value); };
     },
     "Moon Dew"},
    {"array element copied",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedPtr<FJsonValue> Element = Root->GetArrayField(TEXT("List"))[0];
         return [Element] { return Text(Element); };
     },
     "a"},
    {"whole list copied",
     [](const TSharedPtr<FJsonObject>& Root) {
         // Copies the list itself, so its elements must each keep the tree alive once they are
         // outside it.
         FJsonValueList List = Root->GetArrayField(TEXT("List"));
         return [List] { return Leaf(*List[1]->AsObject(), TEXT("Deep")); };
     },
     "b"},
    {"object field copied",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedPtr<FJsonObject> Inner = Root->GetObjectField(TEXT("Inner"));
         return [Inner] { return Leaf(*Inner, TEXT("Leaf")); };
     },
     "d"},
    {"object two levels down",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedPtr<FJsonObject> Sub = Root->GetObjectField(TEXT("Inner"))->GetObjectField(TEXT("Sub"));
         return [Sub] { return Leaf(*Sub, TEXT("Leaf")); };
     },
     "e"},
    {"element two levels down",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedPtr<FJsonValue> Last = Root->GetArrayField(TEXT("List"))[1]->AsObject()->GetArrayField(TEXT("More"))[1];
         return [Last] { return Leaf(*Last->AsObject(), TEXT("Last")); };
     },
     "c"},
    {"field found by iteration",
     [](const TSharedPtr<FJsonObject>& Root) {
         // Fields keep the order of the text, so the first one is "Name".
         TSharedPtr<FJsonValue> First = (*Root->Values.begin()).second;
         return [First] { return Text(First); };
     },
     "Moon Dew"},
    {"assigned over a pointer already held",
     [](const TSharedPtr<FJsonObject>& Root) {
         // Value already owns something else, which the assignment on the next line has to let go
         // while taking its hold on the tree.
         TSharedPtr<FJsonValue> Value = MakeShared<FJsonValueNumber>(1.0);
         Value = Root->GetArrayField(TEXT("List"))[0];
         return [Value] { return Text(Value); };
     },
     "a"},
    {"shared reference of an object",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedRef<FJsonObject> Inner = Root->GetObjectField(TEXT("Inner")).ToSharedRef();
         return [Inner] { return Leaf(*Inner, TEXT("Leaf")); };
     },
     "d"},
    {"shared reference back to a pointer",
     [](const TSharedPtr<FJsonObject>& Root) {
         const TSharedRef<FJsonValue> Ref = Root->GetArrayField(TEXT("List"))[0].ToSharedRef();
         TSharedPtr<FJsonValue> Back = Ref;
         return [Back] { return Text(Back); };
     },
     "a"},
    {"converted to a pointer to const",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedPtr<const FJsonValue> Value = Root->GetField(TEXT("Name"));
         return [Value] { return Value->AsString().ToUTF8(); };
     },
     "Moon Dew"},
    {"standard pointer",
     [](const TSharedPtr<FJsonObject>& Root) {
         // GetStd leaves the library's own pointer type, and the standard pointer it gives must
         // hold the tree just the same.
         std::shared_ptr<FJsonObject> Sub = Root->GetObjectField(TEXT("Inner"))->GetObjectField(TEXT("Sub")).GetStd();
         return [Sub] { return Leaf(*Sub, TEXT("Leaf")); };
     },
     "e"},
    {"moved into a hand-built object",
     [](const TSharedPtr<FJsonObject>& Root) {
         TSharedRef<FJsonObject> Hand = MakeShared<FJsonObject>();
         TSharedPtr<FJsonValue> Inner = Root->GetField(TEXT("Inner"));
         // The pointer is moved into an object outside the tree, so the hold must go along with it
         // and stay with Hand.
         Hand->Values.Add(TEXT("Kept"), std::move(Inner));
         return [Hand] { return Leaf(*Hand->GetObjectField(TEXT("Kept")), TEXT("Leaf")); };
     },
     "d"},
    {"object copied by value",
     [](const TSharedPtr<FJsonObject>& Root) {
         // The copy is a new object outside the tree, but its "Sub" field still points inside, and
         // that is what must keep the tree alive.
         auto Copy = std::make_shared<FJsonObject>(*Root->GetObjectField(TEXT("Inner")));
         return [Copy] { return Leaf(*Copy->GetObjectField(TEXT("Sub")), TEXT("Leaf")); };
     },
     "e"},
    {"fields assigned to a hand-built object",
     [](const TSharedPtr<FJsonObject>& Root) {
         auto Hand = std::make_shared<FJsonObject>();
         // Copies the fields of the second list element; reading More[0] later gives the number 1
         // as "1.0".
         Hand->Values = Root->GetArrayField(TEXT("List"))[1]->AsObject()->Values;
         return [Hand] { return Text(Hand->GetArrayField(TEXT("More"))[0]); };
     },
     "1.0"},
};

TEST(JsonDeserialize, AnythingTakenOutOfATreeKeepsItAliveAndNothingInsideDoes)
{
    for (const FTakeOutCase& Case : TakeOutCases)
        for (const bool bFromBytes : {true, false})
        {
            SCOPED_TRACE(std::string(Case.What) + (bFromBytes ? ", from bytes" : ", from text"));
            std::function<std::string()> Read;
            // A weak pointer watches the tree without holding it, so it can tell when the last
            // real hold is gone.
            std::weak_ptr<FJsonObject> Tree;
            {
                TSharedPtr<FJsonObject> Root;
                const TSharedRef<TJsonReader<>> Reader = bFromBytes ? TJsonReaderFactory<>::CreateFromFileBytes(TakenOutJson)
                                                                    : TJsonReaderFactory<>::Create(FString::FromUTF8(TakenOutJson));
                ASSERT_TRUE(FJsonSerializer::Deserialize(Reader, Root));
                // The temporary pointer from GetStd ends with this statement, so it does not add
                // to the count checked next.
                Tree = Root.GetStd();
                // The tree's own pointers count nothing: only the root holds it.
                EXPECT_EQ(Tree.use_count(), 1);
                // Must happen before the block ends: from there on, what Read captured is the
                // tree's only hold.
                Read = Case.Take(Root);
            }
            ASSERT_FALSE(Tree.expired());
            EXPECT_EQ(Read(), Case.Expected);
            // Dropping the function drops the captured piece, and the tree has to go at once. If
            // pointers inside the tree counted as holds, it would stay alive here.
            Read = nullptr;
            EXPECT_TRUE(Tree.expired());
        }
}

TEST(JsonDeserialize, ATreeChangedWithItsOwnValuesStillGoesWithItsLastPointer)
{
    TSharedPtr<FJsonObject> Root = ParseUtf8(TakenOutJson);
    TSharedPtr<FJsonObject> Other = ParseUtf8(R"({"Elsewhere":"x"})");
    ASSERT_TRUE(Root.IsValid() && Other.IsValid());
    const std::weak_ptr<FJsonObject> Tree = Root.GetStd(), OtherTree = Other.GetStd();
    // Taken first because it is the one pointer into the tree that remains after Root is reset.
    TSharedPtr<FJsonObject> Inner = Root->GetObjectField(TEXT("Inner"));
    // Values of the same tree stored into its objects, a copy of one of its objects' fields
    // over another's, and a value of another tree, which that tree must outlive its own root for.
    Root->Values.Add(TEXT("Again"), Root->GetField(TEXT("Name")));
    Inner->Values.Add(TEXT("Up"), Root->GetField(TEXT("List")));
    // The copied fields include "Inner", which contains "Sub" itself, so the tree now loops back
    // on itself. Pointers that counted inside their own tree would keep it alive for good.
    Root->GetObjectField(TEXT("Inner"))->GetObjectField(TEXT("Sub"))->Values = Root->Values;
    Inner->Values.Add(TEXT("Elsewhere"), Other->GetField(TEXT("Elsewhere")));
    Other.Reset();
    // Only the value stored in Inner still refers to the other tree, and that has to be enough to
    // keep it.
    EXPECT_FALSE(OtherTree.expired());
    EXPECT_EQ(Root->GetStringField(TEXT("Again")).ToUTF8(), "Moon Dew");
    EXPECT_EQ(Inner->GetArrayField(TEXT("Up")).Num(), 2);
    // "Again" is found in "Sub" because it was added to the root before the root's fields were
    // copied.
    EXPECT_EQ(Inner->GetObjectField(TEXT("Sub"))->GetStringField(TEXT("Again")).ToUTF8(), "Moon Dew");
    EXPECT_EQ(Inner->GetStringField(TEXT("Elsewhere")).ToUTF8(), "x");
    Root.Reset();
    EXPECT_FALSE(Tree.expired());
    EXPECT_EQ(Inner->GetArrayField(TEXT("Up"))[0]->AsString().ToUTF8(), "a");
    // Inner alone counts; the values stored back into their own tree must add nothing.
    EXPECT_EQ(Tree.use_count(), 1);
    // The last outside pointer releases the tree, and with it the stored value that kept the other
    // tree alive, so both expire together.
    Inner.Reset();
    EXPECT_TRUE(Tree.expired());
    EXPECT_TRUE(OtherTree.expired());
}
}
