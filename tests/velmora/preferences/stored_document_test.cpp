// The document in memory must read and write exactly as nlohmann's ordered_json did before it:
// every saved game in the hands of players was written by that, and older versions of the game
// read what this one writes. ordered_json is kept here as the reference.
#include "velmora/preferences/stored_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "tests/support/damaged_files.h"

namespace Velmora::Preferences {
namespace {

using Reference = nlohmann::ordered_json;

// No indentation, and non-ASCII text is left unescaped. The replace handler matters for malformed
// UTF-8: the library's default handler would throw, while this one writes the replacement
// character.
std::string ReferenceDump(const Reference& document) {
    return document.dump(-1, ' ', false, Reference::error_handler_t::replace);
}

TEST(StoredDocument, ReadsAndWritesTextsAsOrderedJsonDoes) {
    const std::string texts[] = {
        "{}",
        " { } ",
        R"({"Coins":40,"Language":"German","Volume":0.75})",
        R"({"Zeta":1,"Alpha":2,"Zeta":3})",  // a repeated key keeps its first place
        R"({"a":{"x":1,"y":2,"x":3},"b":[{"k":1,"k":2}],"a":{"z":0}})",
        R"({"Whole":1.0,"Zero":-0.0,"Big":1e300,"Small":1.5e-7,"Negative":-5})",
        R"({"Unsigned":18446744073709551615,"Lowest":-9223372036854775808,"Exp":1E2})",
        R"({"t":true,"f":false,"n":null,"empty":"","list":[],"object":{}})",
        R"({"Quote\"d":"back\\slash","Line":"a\nb\tc\u0001\u001f","Slash":"\/"})",
        R"({"Umlaut":"Grüße","Escaped":"\u00fc\u20ac","Pair":"\ud83d\ude00","Del":"\u007f"})",
        "{\"Raw\":\"caf\xc3\xa9 \xf0\x9f\x98\x80\",\"Key \xc3\xa9\":1}",
        R"({"NMQ0XmJcfBYLEFs=":"AQAyFCUHAQ==","P0.Coins":"1250"})",
        "{\n  \"Indented\": [1, 2,\n 3],\r\n  \"Spaced\" : \"x\"\n}",
    };
    // The comparison is made on written text, not on values, so member order, number notation and
    // escaping all have to agree with the reference.
    for (const std::string& text : texts) {
        const auto document = StoredDocument::Parse(text);
        ASSERT_TRUE(document.has_value()) << text;
        EXPECT_EQ(document->Dump(), ReferenceDump(Reference::parse(text))) << text;
    }
}

TEST(StoredDocument, FindsEachKeyOfAReadTextWithItsLastValue) {
    const auto document = StoredDocument::Parse(R"({"a":1,"b":"two","a":3,"c":{"d":4}})");
    ASSERT_TRUE(document.has_value());
    // The text has four members at its top level, but the repeated key counts once.
    EXPECT_EQ(document->Size(), 3U);
    ASSERT_NE(document->Find("a"), nullptr);
    EXPECT_EQ(*document->Find("a"), 3);
    EXPECT_EQ(*document->Find("b"), "two");
    EXPECT_EQ((*document->Find("c"))["d"], 4);
    EXPECT_EQ(document->Find("d"), nullptr) << "only the top level's keys are keys";
    EXPECT_EQ(document->Find("A"), nullptr);
}

TEST(StoredDocument, RefusesWhatIsNotAnObjectAsTheReaderDid) {
    // Nested deeper than the document accepts, although it may be well-formed JSON; the check
    // against the reference makes an exception for it.
    const std::string deep = TestSupport::NestedObject(300);
    const std::string texts[] = {
        "",         "[1,2]",           "17",
        "null",     "\"text\"",        "{",
        "{}}",      R"({"a":})",       "{} x",
        "{\"a\":1", "{\"a\":1,}",      "{'a':1}",
        deep,       "{\"bad\xff\":1}", "{/* a comment */}",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(StoredDocument::Parse(text).has_value()) << text.substr(0, 30);
        // The last argument turns exceptions off, so a syntax error gives a discarded value that
        // can be tested. Texts such as 17 or null do parse, and are refused for not being objects.
        const Reference reference = Reference::parse(text, nullptr, false);
        EXPECT_TRUE(reference.is_discarded() || !reference.is_object() || text == deep)
            << "the reference reads it: " << text.substr(0, 30);
    }
}

// The malformed text serves as key and as value, since both are written out. It covers a stray
// byte, a sequence cut short and an encoded surrogate.
TEST(StoredDocument, MalformedTextIsWrittenWithReplacementsAsBefore) {
    StoredDocument document;
    Reference reference = Reference::object();
    for (const std::string& text :
         {std::string("Ana\xff"), std::string("\xc3"), std::string("a\xed\xa0\x80z")}) {
        document.Set(text, text);
        reference[text] = text;
    }
    EXPECT_EQ(document.Dump(), ReferenceDump(reference));
}

// Random edits of a few keys, so that keys are written again, erased, written after being
// erased and erased in numbers that make the document compact itself.
TEST(StoredDocument, EditsKeepTheOrderAndValuesOrderedJsonKeeps) {
    // A fixed seed makes each run perform the same edits, so a step number in a failure message
    // can be reproduced.
    std::mt19937 random(20240611);
    const std::vector<std::string> keys = {"Coins",
                                           "Lifes.Count",
                                           "Lifes.DateOfLoose",
                                           "L1.StarsWon",
                                           "L2.StarsWon",
                                           "Quote\"",
                                           "Ümlaut",
                                           "",
                                           "Language",
                                           "Tab\t",
                                           "K10",
                                           "K11"};
    const std::vector<Reference> values = {0,       -7,   1250,    0.25,
                                           1e300,   "",   "text",  "x\"y\\z",
                                           "Grüße", true, nullptr, Reference::array({1, "a"})};
    StoredDocument document;
    // Must start as an object: a default-constructed reference is null, which would be written as
    // null instead of {} and would refuse an erase.
    Reference reference = Reference::object();
    for (int step = 0; step < 3000; ++step) {
        const std::string& key = keys[random() % keys.size()];
        // Of ten outcomes, 0 to 5 write and 6 to 8 erase. The remaining one clears in about one of
        // twenty cases, roughly fifteen times in 3000 steps, so the document has time to fill
        // between clears.
        const unsigned action = random() % 10;
        if (action < 6) {
            const Reference& value = values[random() % values.size()];
            document.Set(key, value);
            reference[key] = value;
        } else if (action < 9) {
            // The key may be absent; erasing it must then change nothing on either side.
            document.Erase(key);
            reference.erase(key);
        } else if (random() % 20 == 0) {
            document.Clear();
            reference = Reference::object();
        }
        // Compared after each step and with ASSERT, so the test stops at the first edit that makes
        // the two differ, not at some later consequence.
        ASSERT_EQ(document.Dump(), ReferenceDump(reference)) << "step " << step;
        ASSERT_EQ(document.Size(), reference.size()) << "step " << step;
        for (const std::string& each : keys) {
            const auto* found = document.Find(each);
            const bool there = reference.contains(each);
            ASSERT_EQ(found != nullptr, there) << each << " at step " << step;
            // The guard also protects the reference: its operator[] would insert a null member for
            // an absent key and spoil the following steps.
            if (there) {
                ASSERT_EQ(*found, reference[each]) << each << " at step " << step;
            }
        }
    }
}

// Writing an existing key keeps its place, while erasing and writing it again moves it to the end.
// So c stays first with its new value, a follows as a new member, and d comes last.
TEST(StoredDocument, AReadDocumentCanBeEditedLikeANewOne) {
    auto document = StoredDocument::Parse(R"({"a":1,"b":2,"c":3})");
    ASSERT_TRUE(document.has_value());
    document->Erase("a");
    document->Erase("b");
    document->Set("a", 4);
    document->Set("c", "three");
    document->Set("d", 5);
    EXPECT_EQ(document->Dump(), R"({"c":"three","a":4,"d":5})");
}

}  // namespace
}  // namespace Velmora::Preferences
