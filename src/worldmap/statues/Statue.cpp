/*
 * Holds the catalogue of statue models and reads from the store which of them a stage bought and
 * which one stands. The catalogue is a single static array handed out by reference, so a change to
 * a model is seen by all callers, while IsBought and StandingId go by the stored values, not the
 * model's state field.
 */
#include "worldmap/statues/Statue.h"

#include <cassert>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"

namespace vs {

std::array<Statue, Statue::kCount>& Statue::Models() {
    static std::array<Statue, kCount> models{{
        {1, "Stone", UNBOUGHT, 0.1f, 20, "Sprites/Probs/Statues/Stone"},
        {2, "Copper", UNBOUGHT, 0.5f, 100, "Sprites/Probs/Statues/Cupreous"},
        {3, "Silvern", UNBOUGHT, 1.0f, 300, "Sprites/Probs/Statues/Silvern"},
        {4, "Golden", UNBOUGHT, 2.0f, 800, "Sprites/Probs/Statues/Golden"},
    }};
    return models;
}

Statue& Statue::GetStatue(std::string_view /*stage*/, int index) {
    assert(index >= 0 && index < kCount && "Statue::GetStatue: index out of range");
    return Models()[static_cast<std::size_t>(index)];
}

Statue* Statue::FromId(int id) {
    // Ids start at 1 and indexes at 0, so id 4 is index 3 and id 0 yields nullptr.
    return id >= 1 && id <= kCount ? &Models()[static_cast<std::size_t>(id - 1)] : nullptr;
}

std::string Statue::StateKey(int id) {
    return std::string(Key::STATUE) + std::to_string(id);
}

bool Statue::IsBought(std::string_view stage, int id) {
    return PrefsExt::For(std::string(stage)).GetInt(StateKey(id)) != UNBOUGHT;
}

int Statue::StandingId(std::string_view stage) {
    const int id = PrefsExt::For(std::string(stage)).GetInt(Key::STATUE);
    return FromId(id) && IsBought(stage, id) ? id : 0;
}

std::string Statue::CashUpText() const {
    // The cast drops any fraction of a percent: 0.5 becomes "50%".
    return std::to_string(static_cast<int>(cashUp * 100.0f)) + "%";
}

}  // namespace vs
