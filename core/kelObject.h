// Root of the toolkit's value classes (texts, geometry and colour values, events). It carries no data;
// its two comparisons are identity tests, which no class overrides.
#pragma once

class kelObject {
public:
    virtual ~kelObject() = default;
    // True only when other is this very object: value equality is each class's own business.
    virtual bool equals(const kelObject& other) const { return this == &other; }
    virtual bool isSame(const kelObject& other) const { return &other == this; }
};
