#include "core/kelDictionary.h"

bool kelDictionary::containsKey(const kelString& key) const { return !key.isEmpty() && map.containsKey(key); }

int kelDictionary::size() const { return map.size(); }

kelString kelDictionary::get(const kelString& key) const {
    if (key.isEmpty()) return kelString();
    std::vector<kelString> texts;
    if (!map.get(key, texts)) return kelString();
    return texts[0];
}

void kelDictionary::set(const kelString& key, const kelString& value) {
    if (key.isEmpty()) return;
    map.put(key, std::vector<kelString>{value});
}

void kelDictionary::clear() { map.clear(); }
