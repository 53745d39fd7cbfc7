#pragma once
// The four statue models a stage can buy with diamonds and put on its roof.
// A standing statue raises the stage's cash income by its share while that
// stage is played. Which models a stage bought, and which one stands, are
// per-stage integers in the store (".statue1" ... ".statue4": the model's
// state; ".statue": the id of the standing model, absent when none stands).

#include <array>
#include <string>
#include <string_view>

namespace vs {

struct Statue {
    /// The values of `state`: 0 means not bought, any other value bought.
    enum State : int { UNBOUGHT = 0, UNUSED = 1, USED = 2 };
    /// Models in the catalogue.
    static constexpr int kCount = 4;

    int id = 0;             ///< 1 to 4
    std::string name;       ///< "Stone", "Copper", "Silvern", "Golden"
    int state = UNBOUGHT;   ///< of the stage whose menu loaded it last
    float cashUp = 0.0f;    ///< the income increase as a fraction (0.1 is 10 %)
    int price = 0;          ///< diamonds
    std::string res;        ///< resource path of the picture

    /// The catalogue model at `index` (0 to 3, the model id - 1); `stage` is not used:
    /// the models are shared by all stages. Asserts on an index out of range.
    [[nodiscard]] static Statue& GetStatue(std::string_view stage, int index);
    /// The model with id `id` (1 to 4), or nullptr.
    [[nodiscard]] static Statue* FromId(int id);

    /// The key of a model's state for a stage: ".statue" followed by the id.
    [[nodiscard]] static std::string StateKey(int id);
    /// Whether `stage` bought model `id` (its stored state is not UNBOUGHT).
    [[nodiscard]] static bool IsBought(std::string_view stage, int id);
    /// The id of the model standing on `stage`'s roof, or 0 when none stands or the
    /// stored id names a model the stage never bought.
    [[nodiscard]] static int StandingId(std::string_view stage);
    /// The effect text of a model: its share in whole percent and "%" (10%, 50%, 100%, 200%).
    [[nodiscard]] std::string CashUpText() const;

private:
    static std::array<Statue, kCount>& Models();
};

}  // namespace vs
