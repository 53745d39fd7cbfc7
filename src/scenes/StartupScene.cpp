#include "scenes/StartupScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "ui/effects/InterfaceSounds.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/StartupManager.h"
#include "worldmap/theme/ThemeManager.h"

namespace vs {
namespace {

/// Every service that must live for the whole run sits on this one object, so that
/// the single-instance rule of its first component guards them all.
void AddPersistentServices(GameObject& services) {
    services.AddComponent<LocalizationManager>();
    // The clicks of the title screen, heard to their end across the scene switch.
    services.AddComponent<AudioSource>();
    services.AddComponent<InterfaceSounds>();
    // The land's look and music; the music plays on a source of its own.
    auto& theme = services.AddComponent<ThemeManager>();
    theme.m_AudioSource = &services.CreateChild("Music").AddComponent<AudioSource>();
    // The trusted clock (UnbiasedTime) joins this object here, after the text table,
    // so that its log lines and any text it needs find the table loaded.
}

}  // namespace

void BuildStartupScene(Scene& scene) {
    AddPersistentServices(scene.CreateGameObject(kPersistentServicesName));
    scene.CreateGameObject("StartupManager").AddComponent<StartupManager>();
}

}  // namespace vs
