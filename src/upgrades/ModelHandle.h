#pragma once
// A weak handle to a unit model (Base). The models are owned by their scene
// controllers and go away with them; buttons and menus that show a model must
// not outlive it. The handle keeps a subscription to the model's OnBoost
// event, whose link breaks when the model is destroyed, and reads empty then.

#include "platform/engine/Event.h"
#include "production/model/Base.h"

namespace vs {

class ModelHandle {
public:
    ModelHandle() = default;
    explicit ModelHandle(Base* model) { Reset(model); }
    ModelHandle(const ModelHandle& other) { Reset(other.Get()); }
    ModelHandle& operator=(const ModelHandle& other) {
        if (this != &other) Reset(other.Get());
        return *this;
    }

    void Reset(Base* model = nullptr) {
        m_Model = model;
        m_Link = model ? model->OnBoost.Subscribe([] {}) : Subscription();
    }
    /// The model, or nullptr once it is gone.
    [[nodiscard]] Base* Get() const { return m_Model && m_Link.IsConnected() ? m_Model : nullptr; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    Base* operator->() const {
        Base* model = Get();
        assert(model && "ModelHandle: dereferenced an empty or expired model");
        return model;
    }

private:
    Base* m_Model = nullptr;
    Subscription m_Link;
};

}  // namespace vs
