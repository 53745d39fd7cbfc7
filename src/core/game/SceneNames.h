#pragma once
// The names the scenes are registered under. The hub loads them by name and the
// scene builders register them, so both read the names from here.

namespace vs {

inline constexpr const char* kLoadingSceneName = "Loading";
inline constexpr const char* kMainSceneName = "MainScene";

}  // namespace vs
