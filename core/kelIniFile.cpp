#include "core/kelIniFile.h"

#include <string>

#include "core/kelAtomicFile.h"
#include "core/kelTextFile.h"

namespace {

kelString trimmed(kelString text) {
    text.trim();
    return text;
}

bool hasLineBreak(const kelString& text) {
    return text.contains(kelString(u"\r"), true) || text.contains(kelString(u"\n"), true);
}

// A name, key or value that would come back as another line, another key or another section: a line
// break anywhere, a key that a reader would take for a section or cut at its '='.
bool isRefused(const kelString& section, const kelString& key, const kelString& value) {
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return true;
    if (key.isEmpty() || key.charAt(0) == u'[' || key.contains(kelString(u"="), true)) return true;
    return section.contains(kelString(u"]"), true);
}

} // namespace

bool kelIniFile::load(const kelString& name) {
    kelTextFile file;
    if (!file.open(name, "rt")) return false;
    fileName = name;
    sections.clear();
    std::string bytes;
    bool first = true;
    while (file.readLine(bytes)) {
        // A byte-order mark that an editor put in front of the first line is no part of it.
        if (first && bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
        first = false;
        // An indented header is a header still: the line is trimmed before it is told apart from a key.
        const kelString line = trimmed(kelString::fromUtf8(bytes));
        if (line.isEmpty()) continue;
        if (line.charAt(0) == u'[') {
            int close = line.indexOf(u"]", 1, true);
            kelIniSection section;
            section.name = trimmed(line.substring(1, close < 0 ? -1 : close - 1));
            sections.push_back(std::move(section));
            continue;
        }
        if (sections.empty()) continue;
        int equals = line.indexOf(u"=", 0, true);
        kelString key = trimmed(equals < 0 ? line : line.left(equals));
        if (key.isEmpty()) continue;
        kelString value = equals < 0 ? kelString() : trimmed(line.substring(equals + 1, -1));
        sections.back().entries.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

kelString kelIniFile::getValue(const kelString& section, const kelString& key) const {
    const kelString s = trimmed(section), k = trimmed(key);
    for (const auto& candidate : sections) {
        if (!candidate.name.equalsIgnoreCase(s)) continue;
        for (const auto& entry : candidate.entries)
            if (entry.first.equalsIgnoreCase(k)) return entry.second;
    }
    return kelString();
}

int32_t kelIniFile::setValue(const kelString& section, const kelString& key, const kelString& value) {
    const kelString s = trimmed(section), k = trimmed(key);
    if (isRefused(s, k, value)) return valueRefused;
    bool found = false;
    for (auto& candidate : sections) {
        if (!candidate.name.equalsIgnoreCase(s)) continue;
        found = true;
        for (auto& entry : candidate.entries) {
            if (entry.first.equalsIgnoreCase(k)) {
                entry.second = value;
                return valueReplaced;
            }
        }
        // Added here and the walk goes on: a later section of the same name may hold the key.
        candidate.entries.emplace_back(k, value);
    }
    if (!found) {
        kelIniSection added;
        added.name = s;
        added.entries.emplace_back(k, value);
        sections.push_back(std::move(added));
    }
    return valueAdded;
}

int32_t kelIniFile::removeValue(const kelString& section, const kelString& key) {
    const kelString s = trimmed(section), k = trimmed(key);
    int32_t removed = 0;
    for (auto& candidate : sections) {
        if (!candidate.name.equalsIgnoreCase(s)) continue;
        auto& entries = candidate.entries;
        const size_t before = entries.size();
        std::erase_if(entries, [&k](const auto& entry) { return entry.first.equalsIgnoreCase(k); });
        removed += static_cast<int32_t>(before - entries.size());
    }
    return removed;
}

bool kelIniFile::saveAs(const kelString& name, bool overwrite, kelAtomicFile::Durability durability) {
    if (name.isEmpty() || sections.empty()) return false;
    if (!overwrite) {
        kelTextFile existing;
        if (existing.open(name, "rt")) return false;
    }
    std::string text;
    for (const auto& section : sections) {
        text += "[" + section.name.toUtf8() + "]\r\n";
        for (const auto& entry : section.entries) text += entry.first.toUtf8() + "=" + entry.second.toUtf8() + "\r\n";
    }
    // Written beside the file and renamed over it: a kill or a full disk never leaves it empty.
    return kelAtomicFile::writeFile(name, text, overwrite, durability) == 1;
}

bool kelIniFile::save() {
    if (fileName.isEmpty()) return false;
    return saveAs(fileName, true);
}
