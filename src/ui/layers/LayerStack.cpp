#include "ui/layers/LayerStack.h"

#include "platform/engine/GameObject.h"
#include "ui/layers/AbstractLayer.h"

namespace vs {

void LayerStack::AddLayer(AbstractLayer& layer) {
    layer.gameObject().SetActive(true);
    const bool wasEmpty = m_Layers.empty();
    m_Layers.emplace_back(&layer);
    if (wasEmpty) {
        OnLayersChanged(true);
    }
}

bool LayerStack::RemoveLayer() {
    if (m_Layers.empty()) {
        return false;
    }
    const Ref<AbstractLayer> top = m_Layers.back();
    m_Layers.pop_back();
    // A layer destroyed while open (its scene piece went away) counts as nested:
    // the map it was opened over stays.
    const bool result = top ? top->Dismiss() : true;
    if (m_Layers.empty()) {
        OnLayersChanged(false);
    }
    return result;
}

void LayerStack::AddLayerToShow(AbstractLayer* layer) {
    m_LayerToShow = layer;
}

void LayerStack::ShowPendingLayer() {
    if (AbstractLayer* layer = m_LayerToShow.Get()) {
        m_LayerToShow = nullptr;
        AddLayer(*layer);
    }
}

AbstractLayer* LayerStack::TopLayer() const {
    return m_Layers.empty() ? nullptr : m_Layers.back().Get();
}

}  // namespace vs
