#pragma once
// Typed access to the preference store: the encodings the game layers on the
// store's int, float and string values (bool, double, date, JSON text), and
// the per-stage wrapper whose keys are the stage name followed by the key.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/time/DateTime.h"

namespace vs {

/// The store's keys with the stage name in front, no separator
/// (Country1 + ".shaft_num" = "Country1.shaft_num", Country1 + "quit_time" = "Country1quit_time").
class PrefsWrapper {
public:
    explicit PrefsWrapper(std::string prefix) : prefix(std::move(prefix)) {}

    void SetBool(std::string_view key, bool value) const;
    [[nodiscard]] bool GetBool(std::string_view key) const;
    void SetInt(std::string_view key, int value) const;
    [[nodiscard]] int GetInt(std::string_view key) const;
    void SetFloat(std::string_view key, float value) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    void SetDouble(std::string_view key, double value) const;
    [[nodiscard]] double GetDouble(std::string_view key, double standby = 0.0) const;
    void SetString(std::string_view key, std::string_view value) const;
    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] std::optional<DateTime> GetDate(std::string_view key) const;
    void DeleteKey(std::string_view key) const;

    /// The stored key for `key`: prefix immediately followed by key.
    [[nodiscard]] std::string KeyFor(std::string_view key) const;

    std::string prefix;
};

/// Static typed operations on the global key space.
class PrefsExt {
public:
    [[nodiscard]] static PrefsWrapper For(std::string prefix) { return PrefsWrapper(std::move(prefix)); }

    /// true is stored as 1; only an exact 1 reads back as true.
    static void SetBool(std::string_view key, bool value);
    [[nodiscard]] static bool GetBool(std::string_view key);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static int GetInt(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static float GetFloat(std::string_view key);
    /// Round-trip decimal text ("0.1", "1E+15", "1.5E+20").
    static void SetDouble(std::string_view key, double value);
    /// `standby` when the key is absent or its text is not a number.
    [[nodiscard]] static double GetDouble(std::string_view key, double standby = 0.0);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static std::string GetString(std::string_view key);
    /// "MM/DD/YYYY HH:MM:SS".
    static void SetDate(std::string_view key, DateTime value);
    /// Empty when absent, empty or not in the stored form.
    [[nodiscard]] static std::optional<DateTime> GetDate(std::string_view key);
    /// PlayerPrefs::Save: false when the save could not be written (PlayerPrefs::LastSaveProblem).
    static bool Save();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    [[nodiscard]] static bool HasKey(std::string_view key);

    /// The text SetDouble stores for `value` (shared with JSON writers).
    [[nodiscard]] static std::string DoubleToText(double value);
    /// Parses text written by DoubleToText (or any decimal); empty when it does not parse.
    [[nodiscard]] static std::optional<double> TextToDouble(std::string_view text);
    /// True for a decimal text whose magnitude is too large for a double ("1e309",
    /// "-2e400"), which TextToDouble does not read; false for any other text.
    [[nodiscard]] static bool IsDecimalTooLarge(std::string_view text);
};

}  // namespace vs
