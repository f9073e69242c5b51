// The statements a SQLite connection runs while the trace lives: each statement's text as it starts
// (its values bound in), for tests that bound what an operation reads.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corvanta::test {

class StatementTrace {
public:
    explicit StatementTrace(void* connection) : handle(static_cast<sqlite3*>(connection)) {
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementTrace::seen, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(handle, 0, nullptr, nullptr); }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    const std::vector<std::string>& statements() const { return texts; }
    // The statements whose text holds the part.
    size_t countHolding(const std::string& part) const {
        size_t count = 0;
        for (const std::string& text : texts) count += text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    void clear() { texts.clear(); }
    // Called with each statement's text as it starts, for a test that looks at the screen at that
    // moment (what it had shown before a statement ran).
    void onEach(std::function<void(const std::string&)> observer) { each = std::move(observer); }

private:
    static int seen(unsigned, void* trace, void* statement, void*) {
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        auto* self = static_cast<StatementTrace*>(trace);
        self->texts.emplace_back(expanded ? expanded : "");
        sqlite3_free(expanded);
        if (self->each) self->each(self->texts.back());
        return 0;
    }
    sqlite3* handle;
    std::vector<std::string> texts;
    std::function<void(const std::string&)> each;
};

} // namespace corvanta::test
