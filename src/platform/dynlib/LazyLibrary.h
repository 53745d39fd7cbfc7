#pragma once
// A shared library opened the first time something needs it rather than when
// the program starts. The SVG renderer and the desktop notifications each pull
// a long chain of libraries behind them; linked in, the dynamic linker maps and
// relocates all of them on every start, even one whose art comes from the
// raster cache and that never sends a notification. Opened here, that cost is
// paid only by the run that uses them. A library that is missing fails soft:
// one log line, and its users see it absent and do without.

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

namespace vs {

class LazyLibrary {
public:
    /// `names` are tried in turn ("librsvg-2.so.2", then the unversioned name);
    /// `purpose` says in the log what goes missing without it ("SVG art").
    LazyLibrary(std::vector<std::string> names, std::string purpose);
    /// Leaves the library mapped: libraries of this kind start threads and
    /// register handlers that must not outlive their code.
    ~LazyLibrary() = default;
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    /// Opens the library on the first call from any thread (later calls only read
    /// the answer); false, with one log line, when none of the names loads.
    bool Open();
    /// The address of `symbol` in the library or the libraries it depends on;
    /// nullptr, logged, when the library is absent or lacks it. Opens the library.
    [[nodiscard]] void* Symbol(const char* symbol);
    /// Sets `slot` to `symbol` as a function of the slot's type; false when absent.
    template <typename Function>
    bool Bind(Function*& slot, const char* symbol) {
        slot = reinterpret_cast<Function*>(Symbol(symbol));
        return slot != nullptr;
    }
    /// Whether the library has been opened by now (never opens it).
    [[nodiscard]] bool IsOpen() const;

private:
    std::vector<std::string> m_Names;
    std::string m_Purpose;
    std::once_flag m_Once;
    std::atomic<void*> m_Handle{nullptr};  // set once, under m_Once
};

/// The table of entry points `Table` of a library opened on first use, found once
/// for the run: `bindAll(library, table)` binds every slot and answers whether all
/// were found. Null when the library or any entry is missing. Each table type has
/// one library and one answer (the statics belong to the instantiation), so call it
/// from one place per table, its `Get()`.
template <typename Table, typename BindAll>
const Table* EntryPointsOnce(std::initializer_list<const char*> names, const char* purpose, BindAll bindAll) {
    static LazyLibrary library(std::vector<std::string>(names.begin(), names.end()), purpose);
    static Table table;
    static const bool complete = bindAll(library, table);
    return complete ? &table : nullptr;
}

}  // namespace vs
