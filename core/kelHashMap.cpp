/*
 * Keeps a list of texts under one key by joining them into a single string and splitting it again
 * on reading, so both directions depend on the same separator.
 */
#include "core/kelHashMap.h"

int kelHashMap::put(const kelString& key, const std::vector<kelString>& texts) {
    if (texts.empty()) return 0;
    kelString joined = texts[0];
    // The list a, b, c is stored as a~|~b~|~c; a single text gets no separator.
    for (size_t i = 1; i < texts.size(); ++i) joined.append(separator).append(texts[i]);
    // Erasing first makes a differently cased key replace the stored form of the key too.
    entries.erase(key);
    entries.emplace(key, std::move(joined));
    return 1;
}

int kelHashMap::get(const kelString& key, std::vector<kelString>& texts) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return 0;
    found->second.split(texts, kelString(separator));
    return texts.empty() ? 0 : 1;
}

int kelHashMap::containsKey(const kelString& key) const { return entries.count(key) ? 1 : 0; }

void kelHashMap::clear() { entries.clear(); }

int kelHashMap::size() const { return int(entries.size()); }
