#pragma once
// The stack of full-screen layers over the world map (AbstractLayer): the last
// one opened is on top and is the one the map's close button takes away. The
// world map screen (worldmap/WorldMapController) is a LayerStack; it hides its
// side panel and silences its touches while any layer is open.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class AbstractLayer;

class LayerStack : public Behaviour {
public:
    /// The open layers, the last one on top (kept by the game, never by a builder).
    std::vector<Ref<AbstractLayer>> m_Layers;
    /// A layer to open the next time the map becomes active, or none.
    Ref<AbstractLayer> m_LayerToShow;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<LayerStack>(field::Kept("m_LayerToShow", &LayerStack::m_LayerToShow));
    }

    /// Shows `layer`'s object and puts it on top; the map's own controls step back
    /// (OnLayersChanged(true)).
    void AddLayer(AbstractLayer& layer);
    /// Takes the top layer away (its Dismiss). False when no layer was open; otherwise
    /// the layer's answer (true: it had been opened from inside the map, so the map
    /// stays), or true when the layer's object no longer exists. When the last layer
    /// goes, the map's own controls come back (OnLayersChanged(false)).
    bool RemoveLayer();
    /// Remembers `layer` (or none) to open the next time the map becomes active.
    void AddLayerToShow(AbstractLayer* layer);
    /// Opens the remembered layer, if any, and forgets it.
    void ShowPendingLayer();
    /// The layer on top, or nullptr.
    [[nodiscard]] AbstractLayer* TopLayer() const;

protected:
    /// Called when the first layer opens (`anyOpen` true) and when the last one goes.
    virtual void OnLayersChanged(bool /*anyOpen*/) {}
};

}  // namespace vs
