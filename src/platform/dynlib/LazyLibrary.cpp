#include "platform/dynlib/LazyLibrary.h"

#include <dlfcn.h>

#include "platform/log/Log.h"

namespace vs {

LazyLibrary::LazyLibrary(std::vector<std::string> names, std::string purpose)
    : m_Names(std::move(names)), m_Purpose(std::move(purpose)) {}

bool LazyLibrary::Open() {
    std::call_once(m_Once, [this] {
        std::string errors;
        void* handle = nullptr;
        for (const std::string& name : m_Names) {
            // Local: the library's symbols serve only the lookups made through it.
            handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
            if (handle) break;
            const char* why = dlerror();
            errors += (errors.empty() ? "" : "; ") + std::string(why ? why : name);
        }
        if (!handle) log::Warning("LIBRARY", "{} is not available (the library cannot be opened: {})", m_Purpose, errors);
        m_Handle = handle;
    });
    return m_Handle.load() != nullptr;
}

bool LazyLibrary::IsOpen() const { return m_Handle.load() != nullptr; }

void* LazyLibrary::Symbol(const char* symbol) {
    if (!Open()) return nullptr;
    dlerror();  // clear an earlier error: a null symbol is told from a missing one by it
    void* address = dlsym(m_Handle.load(), symbol);
    if (!address) {
        const char* why = dlerror();
        log::Warning("LIBRARY", "{} is not available: {} lacks {} ({})", m_Purpose, m_Names.front(), symbol,
                     why ? why : "no such symbol");
    }
    return address;
}

}  // namespace vs
