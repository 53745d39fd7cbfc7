#pragma once
// A seam is the one way in to a subsystem that other code calls without knowing
// its classes: an interface, a fallback that answers as a game without that
// subsystem, and the implementations installed now. Whoever implements the
// subsystem installs itself and keeps the returned token; the installation ends
// with the token, so a destroyed implementation is never called:
//
//     class Overlay : public Behaviour, public ITutorial {
//         void Awake() override { m_Install = Seams::Get().tutorial.Install(*this); }
//         SeamToken m_Install;
//     };
//
// Installations need not end in the reverse order of their start (a scene that
// replaces another wakes before the old one is torn down): the newest live one
// answers, and a token that ends removes only its own installation.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

namespace vs {

class SeamToken;

namespace detail {

/// The list of installations of one seam, whatever its interface.
class SeamSlots {
public:
    SeamSlots() = default;
    SeamSlots(const SeamSlots&) = delete;
    SeamSlots& operator=(const SeamSlots&) = delete;

protected:
    friend class vs::SeamToken;

    struct Entry {
        std::uint64_t id;
        void* implementation;
    };

    /// Adds `implementation` on top; returns the id of the installation.
    std::uint64_t Add(void* implementation) {
        m_Entries.push_back({++m_NextId, implementation});
        return m_NextId;
    }
    /// Ends installation `id` wherever it is in the list.
    void Remove(std::uint64_t id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    /// The newest implementation, or nullptr when none is installed.
    [[nodiscard]] void* Newest() const { return m_Entries.empty() ? nullptr : m_Entries.back().implementation; }

private:
    std::vector<Entry> m_Entries;
    std::uint64_t m_NextId = 0;
};

}  // namespace detail

/// Keeps one implementation installed in one seam; the installation ends when the
/// token is destroyed or reset. Movable, not copyable: an installation belongs to
/// whoever made it (a component that may be copied installs itself when it wakes,
/// and its copy constructor leaves the token out).
class [[nodiscard]] SeamToken {
public:
    SeamToken() = default;
    SeamToken(const SeamToken&) = delete;
    SeamToken& operator=(const SeamToken&) = delete;
    SeamToken(SeamToken&& other) noexcept
        : m_Slots(std::exchange(other.m_Slots, nullptr)), m_Id(std::exchange(other.m_Id, 0)) {}
    SeamToken& operator=(SeamToken&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Slots = std::exchange(other.m_Slots, nullptr);
            m_Id = std::exchange(other.m_Id, 0);
        }
        return *this;
    }
    ~SeamToken() { Reset(); }

    /// Ends the installation now; safe to call more than once.
    void Reset() {
        if (m_Slots) m_Slots->Remove(m_Id);
        m_Slots = nullptr;
        m_Id = 0;
    }
    /// True while the token keeps an installation.
    [[nodiscard]] bool IsInstalled() const { return m_Slots != nullptr; }

private:
    template <typename Interface>
    friend class Seam;
    SeamToken(detail::SeamSlots& slots, std::uint64_t id) : m_Slots(&slots), m_Id(id) {}

    detail::SeamSlots* m_Slots = nullptr;
    std::uint64_t m_Id = 0;
};

/// One seam: the implementation of `Interface` that answers now. Never empty: the
/// newest live installation, else the fallback given at construction. A seam lives
/// for the whole process (it is a member of a process-wide table); the tokens of
/// its installations must end before it does.
template <typename Interface>
class Seam : public detail::SeamSlots {
public:
    /// A seam whose answer is `fallback` while nothing is installed (not owned; it
    /// must live as long as the seam).
    explicit Seam(Interface& fallback) : m_Fallback(fallback) {}

    /// The implementation that answers now.
    [[nodiscard]] Interface& Get() const {
        void* newest = Newest();
        return newest ? *static_cast<Interface*>(newest) : m_Fallback;
    }
    Interface& operator*() const { return Get(); }
    Interface* operator->() const { return &Get(); }
    /// True while an implementation other than the fallback is installed.
    [[nodiscard]] bool IsInstalled() const { return Newest() != nullptr; }

    /// Installs `implementation` (not owned) on top of the others until the token ends.
    [[nodiscard]] SeamToken Install(Interface& implementation) {
        return SeamToken(*this, Add(static_cast<void*>(&implementation)));
    }
    /// The installed implementation when it is a `T`, else nullptr (never the fallback).
    template <typename T>
    [[nodiscard]] T* InstalledAs() const {
        return IsInstalled() ? dynamic_cast<T*>(&Get()) : nullptr;
    }

private:
    Interface& m_Fallback;
};

}  // namespace vs
