#pragma once
// A full-screen layer that opens over the world map: the laboratory and the
// lucky wheel are layers. A layer opened from inside the map (nested) returns
// to the map when it closes; one opened from the game screen brings the map up
// beneath it and takes the map away with it when it closes.
//
// A class derived from AbstractLayer declares its own field list, starting from
// AbstractLayer::SceneFields().

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class LayerStack;

class AbstractLayer : public Behaviour {
public:
    /// The map screen that holds the layer stack; set by the scene.
    Ref<LayerStack> m_WorldMap;
    /// True when the layer was opened from inside the map (closing it returns to the map).
    bool m_Nested = false;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<AbstractLayer>(field::Required("m_WorldMap", &AbstractLayer::m_WorldMap));
    }

    /// Opens the layer on top of the map's stack. Nothing happens when the layer is
    /// already showing. Unless `nested`, the map screen is shown first.
    void Show(bool nested);
    /// Hides the layer; true when it had been opened from inside the map.
    virtual bool Dismiss();
};

}  // namespace vs
