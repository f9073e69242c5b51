/*
 * Checks a map from case-insensitive keys to lists of texts, and a dictionary with one text per
 * key that shows the same case and separator behaviour. A list is stored as one text joined with
 * "~|~" and split again on reading, so the separator inside an item matters. The map's calls
 * report success as 1 and failure as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kelDictionary.h"
#include "core/kelHashMap.h"

namespace {

std::vector<kelString> texts(std::initializer_list<const char16_t*> items) {
    std::vector<kelString> out;
    for (auto t : items) out.emplace_back(t);
    return out;
}

std::vector<std::string> utf8All(const std::vector<kelString>& items) {
    std::vector<std::string> out;
    for (const auto& t : items) out.push_back(t.toUtf8());
    return out;
}

}  // namespace

TEST(kelHashMap, KeysIgnoreCaseAndKeepTheLastSpelling) {
    kelHashMap map;
    EXPECT_EQ(map.put(u"Save", texts({u"Guardar"})), 1);
    std::vector<kelString> out;
    EXPECT_EQ(map.get(u"SAVE", out), 1);
    EXPECT_EQ(utf8All(out), std::vector<std::string>{"Guardar"});
    EXPECT_EQ(map.containsKey(u"save"), 1);

    EXPECT_EQ(map.put(u"SAVE", texts({u"Sichern"})), 1);
    EXPECT_EQ(map.size(), 1);
    // The stored key takes the new spelling too, so replacing just the value under the old key
    // would fail here.
    EXPECT_EQ(map.getEntries().begin()->first.toUtf8(), "SAVE");
    EXPECT_EQ(map.get(u"save", out), 1);
    EXPECT_EQ(utf8All(out), std::vector<std::string>{"Sichern"});

    // An empty list changes nothing.
    EXPECT_EQ(map.put(u"save", {}), 0);
    EXPECT_EQ(map.get(u"Save", out), 1);
    EXPECT_EQ(utf8All(out), std::vector<std::string>{"Sichern"});
}

TEST(kelHashMap, ListsAreJoinedAndSplitAtTheSeparator) {
    kelHashMap map;
    map.put(u"k", texts({u"a", u"b", u"c"}));
    EXPECT_EQ(map.getEntries().at(kelString(u"K")).toUtf8(), "a~|~b~|~c");
    std::vector<kelString> out;
    EXPECT_EQ(map.get(u"k", out), 1);
    EXPECT_EQ(utf8All(out), (std::vector<std::string>{"a", "b", "c"}));

    map.put(u"empty", texts({u""}));
    out = texts({u"untouched"});
    // A list holding one empty text is stored, yet get reports 0 and empties the caller's array.
    // So 0 does not prove that the key is missing; containsKey does.
    EXPECT_EQ(map.get(u"empty", out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(map.containsKey(u"EMPTY"), 1);

    // Separators inside an item are not escaped: the joined text is "x~|~y~|~", and two items come
    // back as three.
    map.put(u"joined", texts({u"x~|~y", u""}));
    EXPECT_EQ(map.get(u"joined", out), 1);
    EXPECT_EQ(utf8All(out), (std::vector<std::string>{"x", "y", ""}));
}

TEST(kelHashMap, MissingKeysLeaveTheCallersArray) {
    kelHashMap map;
    std::vector<kelString> out = texts({u"mine"});
    EXPECT_EQ(map.get(u"any", out), 0);
    map.put(u"a", texts({u"1"}));
    EXPECT_EQ(map.get(u"b", out), 0);
    EXPECT_EQ(utf8All(out), std::vector<std::string>{"mine"});
    map.clear();
    EXPECT_EQ(map.containsKey(u"a"), 0);
    EXPECT_EQ(map.size(), 0);
}

TEST(kelHashMap, WalksKeysInCaseInsensitiveOrder) {
    kelHashMap map;
    for (auto key : {u"beta", u"_under", u"Alpha", u"ALPHA2", u"Zed"}) map.put(key, texts({u"v"}));
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.getEntries()) keys.push_back(key.toUtf8());
    // The underscore sorts before the letters, which holds when keys are compared in lower case;
    // in upper case "_" would come after Z.
    EXPECT_EQ(keys, (std::vector<std::string>{"_under", "Alpha", "ALPHA2", "beta", "Zed"}));
}

TEST(kelDictionary, HoldsOneValuePerCaseInsensitiveKey) {
    kelDictionary d;
    d.set(u"English", u"Hello");
    d.set(u"ENGLISH", u"Hi");
    // An empty key is dropped silently, so the size below stays 1.
    d.set(u"", u"ignored");
    EXPECT_EQ(d.size(), 1);
    EXPECT_TRUE(d.containsKey(u"english"));
    EXPECT_FALSE(d.containsKey(u""));
    EXPECT_EQ(d.get(u"English").toUtf8(), "Hi");
    EXPECT_EQ(d.get(u"missing").toUtf8(), "");
    EXPECT_EQ(d.get(u"").toUtf8(), "");

    d.set(u"sep", u"first~|~second");
    // The dictionary returns the part before the first separator.
    EXPECT_EQ(d.get(u"SEP").toUtf8(), "first");
    d.set(u"blank", u"");
    EXPECT_TRUE(d.containsKey(u"blank"));
    EXPECT_EQ(d.get(u"blank").toUtf8(), "");

    d.clear();
    EXPECT_EQ(d.size(), 0);
    EXPECT_FALSE(d.containsKey(u"english"));
}
