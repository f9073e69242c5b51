// A text-to-text dictionary whose keys compare ignoring the case of A-Z, held in a kelHashMap. The
// language dictionary and the label editor build on it. An empty key is never stored or found.
#pragma once

#include "core/kelHashMap.h"
#include "core/kelString.h"

class kelDictionary {
public:
    kelDictionary() = default;
    virtual ~kelDictionary() = default;

    bool containsKey(const kelString& key) const;
    int size() const;
    // "" when the key is empty or absent. A value holding "~|~" answers its part before the first one.
    kelString get(const kelString& key) const;
    // Adds the key or replaces its value; an empty key is ignored.
    void set(const kelString& key, const kelString& value);
    void clear();

private:
    kelHashMap map;
};
