// The keyed table of texts behind the dictionaries: keys compare ignoring the case of A-Z, and each key
// holds a list of texts, kept joined with "~|~" in one stored text. Despite the name it is an ordered
// tree, so walking it gives the keys in compareToIgnoreCase order.
#pragma once

#include <map>
#include <vector>

#include "core/kelString.h"

class kelHashMap {
public:
    using Entries = std::map<kelString, kelString, kelString::LessIgnoreCase>;
    static constexpr const char16_t* separator = u"~|~";

    kelHashMap() = default;
    virtual ~kelHashMap() = default;

    // 0 for an empty list (an existing entry stays); otherwise replaces the key's entry, storing the
    // key as given here, and answers 1.
    int put(const kelString& key, const std::vector<kelString>& texts);
    // 0 when the key is absent (texts left as they were); otherwise texts becomes the stored list and
    // the answer is 1 when it holds at least one text.
    int get(const kelString& key, std::vector<kelString>& texts) const;
    int containsKey(const kelString& key) const;
    void clear();
    int size() const;
    const Entries& getEntries() const { return entries; }

private:
    Entries entries;
};
