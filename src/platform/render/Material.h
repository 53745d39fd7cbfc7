#pragma once
// What a renderer draws its picture with: a shader by name ("" for plain
// sprites) and named float properties the shader reads (the shine sweep reads
// "_ShineWidth" and "_ShineLocation"). Each renderer has its own copy.

#include <cstddef>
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
        if (const std::size_t at = IndexOf(name); at < m_Floats.size()) {
            m_Floats[at].second = value;
        } else {
            m_Floats.emplace_back(std::string(name), value);
        }
    }
    /// The property's value, or `fallback` when it was never set.
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0.0f) const {
        const std::size_t at = IndexOf(name);
        return at < m_Floats.size() ? m_Floats[at].second : fallback;
    }
    [[nodiscard]] bool HasProperty(std::string_view name) const { return IndexOf(name) < m_Floats.size(); }
    /// Every property in the order it was first set.
    [[nodiscard]] const std::vector<std::pair<std::string, float>>& floats() const { return m_Floats; }

private:
    /// The property's place in the list; the list's size when it was never set.
    [[nodiscard]] std::size_t IndexOf(std::string_view name) const {
        std::size_t at = 0;
        while (at < m_Floats.size() && m_Floats[at].first != name) ++at;
        return at;
    }

    std::string m_Shader;
    std::vector<std::pair<std::string, float>> m_Floats;  // few properties: a list beats a map
};

}  // namespace vs
