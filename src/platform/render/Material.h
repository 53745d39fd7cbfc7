#pragma once
// What a renderer draws its picture with: a shader by name ("" for plain
// sprites) and named float properties the shader reads (the shine sweep reads
// "_ShineWidth" and "_ShineLocation"). Each renderer has its own copy.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vs {

class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : m_Shader(std::move(shader)) {}

    [[nodiscard]] const std::string& shader() const { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }

    void SetFloat(std::string_view name, float value) {
        for (auto& [key, v] : m_Floats) {
            if (key == name) {
                v = value;
                return;
            }
        }
        m_Floats.emplace_back(std::string(name), value);
    }
    /// The property's value, or `fallback` when it was never set.
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0.0f) const {
        for (const auto& [key, v] : m_Floats) {
            if (key == name) return v;
        }
        return fallback;
    }
    [[nodiscard]] bool HasProperty(std::string_view name) const {
        for (const auto& entry : m_Floats) {
            if (entry.first == name) return true;
        }
        return false;
    }
    /// Every property in the order it was first set.
    [[nodiscard]] const std::vector<std::pair<std::string, float>>& floats() const { return m_Floats; }

private:
    std::string m_Shader;
    std::vector<std::pair<std::string, float>> m_Floats;  // few properties: a list beats a map
};

}  // namespace vs
