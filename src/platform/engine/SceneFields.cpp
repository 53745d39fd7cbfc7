/*
 * Turns a type into a short class name, and a list of unset fields into one error message that
 * ends the process in builds without NDEBUG.
 */
#include "platform/engine/SceneFields.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/log/Log.h"

namespace vs {

std::string ComponentTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free. If
    // demangling fails, the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces: "vs::test::(anonymous namespace)::Door" reads "Door".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void ReportUnsetSceneFields(std::string_view type, std::string_view object,
                            const std::vector<std::string_view>& unset) {
    // A component with nothing missing must leave here, or it would be logged as an error and
    // abort a debug build.
    if (unset.empty()) return;
    std::string names;
    for (const std::string_view name : unset) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    log::Error("SCENE", "{} on '{}' is missing {}", type, object, names);
#ifndef NDEBUG
    // The log may be switched off; the assert's own line names the fields too.
    std::fprintf(stderr, "Assertion failed: the scene left required fields unset: %.*s on '%.*s' is missing %s\n",
                 static_cast<int>(type.size()), type.data(), static_cast<int>(object.size()), object.data(),
                 names.c_str());
    std::abort();
#endif
}

}  // namespace vs
