#pragma once
// The engine owns the frame loop, the scenes and everything scheduled on game
// time. One Engine exists at a time; game code reaches it through
// Engine::Current(). Each frame runs, in this order:
//   1. Awake / OnEnable happen when objects are created or activated;
//   2. Start for components that have not started (only while enabled);
//   3. fixed steps of 0.02 s as the frame's time needs: FixedUpdate, then each
//      system's fixed step (physics and its callbacks);
//   4. Update;  5. due scheduled calls, then routine resumptions;
//   6. LateUpdate;  7. drawing (window front end only);
//   8. end of frame: routines waiting for it, deferred destroys, scene switches.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

namespace vs {

using SceneBuilder = std::function<void(Scene&)>;

/// Progress of a scene loaded in the background.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const { return m_Progress; }
    [[nodiscard]] bool isDone() const { return m_Done; }

private:
    friend class Engine;
    std::string m_Scene;
    float m_Progress = 0.0f;
    bool m_Done = false;
};

/// A part of the engine that runs at fixed points of the frame (input, physics).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin() {}
    virtual void OnFixedStep(float dt) { (void)dt; }
    virtual void OnFrameEnd() {}
};

class Engine {
public:
    /// The longest frame the loop accepts; longer gaps are cut to it.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;
    /// Frames a background load takes: the scene is built in one go on the last, so the
    /// load ends as soon as its progress has been shown on one frame.
    static constexpr int kAsyncLoadFrames = 2;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine; asserts that there is one.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* CurrentOrNull();

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    [[nodiscard]] bool HasScene(const std::string& name) const;
    /// Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    /// Loads over several frames; progress runs from 0 to 1.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    [[nodiscard]] Scene& ActiveScene() const { return *m_Active; }
    /// The scene of objects that survive scene loads.
    [[nodiscard]] Scene& PersistentScene() const { return *m_Persistent; }
    /// Keeps a root object across scene loads.
    void DontDestroyOnLoad(GameObject& root);
    /// The object at `path` in the active scene, else in the persistent one.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    // The loop.
    /// Runs one frame of `deltaSeconds` (scaled by the time scale).
    void Frame(double deltaSeconds);
    /// Runs `seconds` of game time in frames of 1/fps seconds.
    void RunFor(double seconds, double fps = 60.0);
    void SetDrawCallback(std::function<void()> draw) { m_Draw = std::move(draw); }
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Application lifecycle, delivered to every awake behaviour.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    /// OnApplicationQuit everywhere, then every scene is torn down.
    void Quit();
    [[nodiscard]] bool hasQuit() const { return m_HasQuit; }
    /// Fired after every behaviour has seen a pause (true) or resume (false); for
    /// front-end housekeeping that must follow the game's own reaction.
    Event<bool> applicationPaused;

    // Used by Behaviour (game code calls the Behaviour methods).
    void ScheduleInvoke(Behaviour& owner, std::string name, double delay, double period,
                        bool repeating, std::function<void()> fn);
    void CancelInvokes(Behaviour& owner, std::string_view name, bool all);
    [[nodiscard]] bool IsInvoking(const Behaviour& owner, std::string_view name, bool any) const;
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const Behaviour& owner, RoutineId id);
    void StopRoutines(const Behaviour& owner);
    [[nodiscard]] std::size_t RoutineCount() const;

    // Used by GameObject and Scene.
    void Wake(GameObject& object);
    void OnBecameActive(GameObject& object);
    void OnBecameInactive(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void AwakeComponent(Component& component);

private:
    struct Invocation {
        Behaviour* owner;
        std::string name;
        double due;
        double period;
        bool repeating;
        std::function<void()> fn;
    };
    struct QueueItem {
        double due;
        std::uint64_t id;
        bool operator>(const QueueItem& o) const { return due != o.due ? due > o.due : id > o.id; }
    };
    struct RoutineEntry {
        std::uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    // The entries of one hook's list that would run now (started, enabled, on an
    // active object, not resting while nothing draws), in list order. Taken
    // again whenever anything that decides it may have changed: an object's
    // activity, a behaviour's switch, the lists or a Start (all of them counted
    // by GameObject::ActivityVersion), or drawing.
    struct LiveList {
        std::vector<Behaviour*> behaviours;
        std::vector<std::uint32_t> slots;  // where each of them stands in the hook's list
        std::size_t size = 0;              // the list's length when taken
        std::uint64_t activity = 0;
        bool drawn = true;
        bool taken = false;
    };

    void RunStarts();
    /// Notes a change of the hook lists or of what has started (a change of activity).
    void ListsChanged();
    /// Whether a hook of `b`, an entry of a hook list, runs this frame: started,
    /// enabled and active, and, while nothing is drawn, not there only to feed drawing.
    [[nodiscard]] static bool Runs(const Behaviour* b, bool drawn);
    [[nodiscard]] bool LiveListHolds(const LiveList& live) const;
    void TakeLiveList(const std::vector<Behaviour*>& list, LiveList& live) const;
    template <void (Behaviour::*Hook)()>
    void RunUpdateList(std::vector<Behaviour*>& list, LiveList& live);
    void RunDueInvokes();
    void ResumeRoutines(bool endOfFrame);
    void Resume(RoutineEntry& entry);
    void FreeRoutine(RoutineEntry& entry);
    /// Ends a routine now, or when it next waits if it is the one running.
    void EndRoutine(RoutineEntry& entry);
    void ProcessDestroys();
    void ProcessSceneLoads();
    void SwitchTo(const std::string& name);
    /// OnDisable if it was enabled, then OnDestroy if it woke.
    static void EndLife(Behaviour& behaviour);
    void Teardown(GameObject& object);
    void TeardownScene(Scene& scene);
    /// Both scenes destroyed, their callbacks run.
    void TeardownAll();
    void Unregister(Behaviour& behaviour);
    /// Takes the behaviours destroyed before their Start out of the waiting list.
    void DropUnstartedGone();
    void CompactLists();
    template <typename F>
    void ForEachAwakeBehaviour(F&& f);

    std::unordered_map<std::string, SceneBuilder> m_Builders;
    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Persistent;
    std::string m_PendingLoad;
    std::shared_ptr<AsyncOperation> m_PendingAsync;
    int m_AsyncFrames = 0;

    std::vector<Behaviour*> m_PendingStarts;
    std::vector<Behaviour*> m_StartScratch;  // room RunStarts keeps between frames
    // m_PendingStarts holds only what RunStarts left waiting when the activity
    // version was m_StartsCheckedAt; while both hold, no wait can have ended.
    bool m_StartsSettled = false;
    // Some behaviour in m_PendingStarts was destroyed before its Start.
    bool m_UnstartedGone = false;
    std::uint64_t m_StartsCheckedAt = 0;
    std::vector<Behaviour*> m_Updates;
    std::vector<Behaviour*> m_FixedUpdates;
    std::vector<Behaviour*> m_LateUpdates;
    LiveList m_LiveUpdates;
    LiveList m_LiveFixedUpdates;
    LiveList m_LiveLateUpdates;
    bool m_ListsDirty = false;

    std::unordered_map<std::uint64_t, Invocation> m_Invocations;
    std::priority_queue<QueueItem, std::vector<QueueItem>, std::greater<>> m_InvokeQueue;
    std::uint64_t m_NextInvokeId = 0;
    std::vector<QueueItem> m_InvokeScratch;  // room RunDueInvokes keeps between frames

    std::vector<std::unique_ptr<RoutineEntry>> m_Routines;
    std::uint64_t m_NextRoutineId = 0;

    std::vector<Ref<GameObject>> m_DestroyObjects;
    std::vector<Ref<Component>> m_DestroyComponents;

    std::vector<EngineSystem*> m_Systems;
    std::function<void()> m_Draw;
    double m_FixedAccumulator = 0.0;
    bool m_HasQuit = false;
};

}  // namespace vs
