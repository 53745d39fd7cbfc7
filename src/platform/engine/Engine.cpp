#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/Drawing.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace vs {
namespace {
Engine* g_Current = nullptr;

// Every behaviour in the subtree, in depth-first order.
void CollectBehaviours(const GameObject& object, std::vector<Ref<Behaviour>>& out, bool activeOnly) {
    if (activeOnly && !object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroying()) out.emplace_back(b);
    }
    for (const auto& child : object.children()) CollectBehaviours(*child, out, activeOnly);
}

// Handles to the scene's roots: waking or destroying one may add or remove others.
std::vector<Ref<GameObject>> RootHandles(const Scene& scene) {
    std::vector<Ref<GameObject>> roots;
    roots.reserve(scene.roots().size());
    for (const auto& root : scene.roots()) roots.emplace_back(root.get());
    return roots;
}
}  // namespace

Engine::Engine() {
    assert(!g_Current && "Engine: only one engine may exist at a time");
    g_Current = this;
    m_Active = std::make_unique<Scene>(*this, "Untitled");
    m_Active->m_Loaded = true;
    m_Persistent = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    m_Persistent->m_Loaded = true;
    Time::s_Time = Time::s_FixedTime = Time::s_UnscaledTime = 0.0;
    Time::s_DeltaTime = Time::s_UnscaledDeltaTime = 0.0f;
    Time::s_FrameCount = 0;
    Time::s_TimeScale = 1.0f;
}

Engine::~Engine() {
    if (!m_HasQuit) TeardownAll();
    m_Active.reset();
    m_Persistent.reset();
    for (auto& entry : m_Routines) {
        if (entry->handle) entry->handle.destroy();
    }
    m_Routines.clear();
    g_Current = nullptr;
}

Engine& Engine::Current() {
    assert(g_Current && "Engine::Current: no engine is running");
    return *g_Current;
}

Engine* Engine::CurrentOrNull() { return g_Current; }

// ---- Scenes ------------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_Builders[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const { return m_Builders.contains(name); }

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("ENGINE", "Scene '{}' is not registered", name);
        return;
    }
    m_PendingLoad = name;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_Scene = name;
    if (!HasScene(name)) {
        log::Error("ENGINE", "Scene '{}' is not registered", name);
        op->m_Done = true;
        return op;
    }
    m_PendingAsync = op;
    m_AsyncFrames = 0;
    return op;
}

void Engine::DontDestroyOnLoad(GameObject& root) {
    assert(!root.parent() && "DontDestroyOnLoad: only root objects survive scene loads");
    if (root.parent() || &root.scene() == m_Persistent.get()) return;
    auto owned = root.scene().DetachRoot(&root);
    m_Persistent->AdoptRoot(std::move(owned));
}

GameObject* Engine::Find(std::string_view path) const {
    if (GameObject* o = m_Active->Find(path)) return o;
    return m_Persistent->Find(path);
}

void Engine::ProcessSceneLoads() {
    if (!m_PendingLoad.empty()) {
        const std::string name = std::exchange(m_PendingLoad, {});
        SwitchTo(name);
        return;
    }
    if (m_PendingAsync) {
        ++m_AsyncFrames;
        if (m_AsyncFrames < kAsyncLoadFrames) {
            m_PendingAsync->m_Progress = static_cast<float>(m_AsyncFrames) / kAsyncLoadFrames;
        } else {
            auto op = std::exchange(m_PendingAsync, nullptr);
            SwitchTo(op->m_Scene);
            op->m_Progress = 1.0f;
            op->m_Done = true;
        }
    }
}

void Engine::SwitchTo(const std::string& name) {
    auto next = std::make_unique<Scene>(*this, name);
    m_Builders.at(name)(*next);
    std::unique_ptr<Scene> old = std::exchange(m_Active, std::move(next));
    m_Active->m_Loaded = true;
    // The new scene wakes before the old one goes, so a controller of the new
    // scene can still reach (and save) its predecessor.
    for (auto& root : RootHandles(*m_Active)) {
        if (GameObject* r = root.Get()) Wake(*r);
    }
    TeardownScene(*old);
    ProcessDestroys();
    log::Info("ENGINE", "Scene '{}' loaded", name);
}

void Engine::TeardownScene(Scene& scene) {
    for (auto& root : RootHandles(scene)) {
        if (GameObject* r = root.Get()) MarkDestroyed(*r);
    }
}

void Engine::TeardownAll() {
    TeardownScene(*m_Active);
    TeardownScene(*m_Persistent);
    ProcessDestroys();
}

// ---- Waking and activation ------------------------------------------------------

void Engine::AwakeComponent(Component& component) {
    if (!component.IsBehaviour()) return;
    auto& b = static_cast<Behaviour&>(component);
    if (b.m_Awoken || b.IsDestroying()) return;
    b.m_Awoken = true;
    if (b.m_Hooks & Behaviour::kUpdate) {
        b.m_UpdateSlot = static_cast<int>(m_Updates.size());
        m_Updates.push_back(&b);
    }
    if (b.m_Hooks & Behaviour::kFixedUpdate) {
        b.m_FixedSlot = static_cast<int>(m_FixedUpdates.size());
        m_FixedUpdates.push_back(&b);
    }
    if (b.m_Hooks & Behaviour::kLateUpdate) {
        b.m_LateSlot = static_cast<int>(m_LateUpdates.size());
        m_LateUpdates.push_back(&b);
    }
    m_PendingStarts.push_back(&b);
    ListsChanged();
    m_StartsSettled = false;
    // A scene builder has set every field by now: name the required ones it left unset.
    if (b.m_Class && b.m_Class->checkFields) b.m_Class->checkFields(b);
    Ref<Behaviour> alive(&b);
    b.Awake();
    if (alive && !b.IsDestroying() && b.m_Enabled && b.gameObject().activeInHierarchy()) b.CallOnEnable();
}

void Engine::Wake(GameObject& object) {
    if (object.activeInHierarchy()) OnBecameActive(object);
}

void Engine::OnBecameActive(GameObject& object) {
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(object, behaviours, true);
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroying() || !b->gameObject().activeInHierarchy()) continue;
        if (!b->m_Awoken) {
            AwakeComponent(*b);  // Awake, then OnEnable
        } else if (b->m_Enabled) {
            b->CallOnEnable();
        }
    }
}

void Engine::OnBecameInactive(GameObject& object) {
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(object, behaviours, false);
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b || b->IsDestroying()) continue;
        StopRoutines(*b);  // routines end when their object becomes inactive
        b->CallOnDisable();
    }
}

// ---- Destroying -------------------------------------------------------------------

void Engine::MarkDestroyed(GameObject& object) {
    if (object.IsDestroying()) return;
    object.m_Destroying = true;
    for (const auto& c : object.components()) {
        if (!c->IsDestroying()) MarkDestroyed(*c);
    }
    for (const auto& child : object.children()) MarkDestroyed(*child);
    m_DestroyObjects.emplace_back(&object);
}

void Engine::MarkDestroyed(Component& component) {
    if (component.IsDestroying()) return;
    GameObject::HierarchyChanged();  // lookups must stop finding it now
    component.m_Destroying = true;
    component.gameObject().transform.PlaceChanged();  // a rect transform or canvas going changes the rectangles below
    if (component.IsBehaviour()) {
        auto& b = static_cast<Behaviour&>(component);
        b.EndEverythingScheduled();
        Unregister(b);
    }
    if (!component.gameObject().IsDestroying()) m_DestroyComponents.emplace_back(&component);
}

void Engine::Unregister(Behaviour& b) {
    if (b.m_UpdateSlot >= 0) m_Updates[static_cast<std::size_t>(b.m_UpdateSlot)] = nullptr;
    if (b.m_FixedSlot >= 0) m_FixedUpdates[static_cast<std::size_t>(b.m_FixedSlot)] = nullptr;
    if (b.m_LateSlot >= 0) m_LateUpdates[static_cast<std::size_t>(b.m_LateSlot)] = nullptr;
    b.m_UpdateSlot = b.m_FixedSlot = b.m_LateSlot = -1;
    ListsChanged();
    // Still waiting for its Start: it leaves the waiting list before its memory
    // goes (ProcessDestroys), in one pass for all that went in a frame, instead
    // of a search of the whole list for each (effects come and go unstarted).
    if (!b.m_Started) m_UnstartedGone = true;
    m_ListsDirty = true;
}

void Engine::DropUnstartedGone() {
    if (!m_UnstartedGone) return;
    m_UnstartedGone = false;
    std::erase_if(m_PendingStarts, [](const Behaviour* b) { return b && b->IsDestroying(); });
}

void Engine::EndLife(Behaviour& b) {
    b.CallOnDisable();
    if (b.m_Awoken) b.OnDestroy();
}

void Engine::Teardown(GameObject& object) {
    // Disable and destroy callbacks, parents before children.
    std::vector<Behaviour*> behaviours;
    for (const auto& c : object.components()) {
        if (c->IsBehaviour()) behaviours.push_back(static_cast<Behaviour*>(c.get()));
    }
    for (Behaviour* b : behaviours) EndLife(*b);
    for (const auto& child : object.children()) Teardown(*child);
}

void Engine::ProcessDestroys() {
    // OnDestroy may destroy further objects: repeat until nothing is left.
    while (!m_DestroyObjects.empty() || !m_DestroyComponents.empty()) {
        DropUnstartedGone();  // nothing may point at what is freed below
        auto components = std::exchange(m_DestroyComponents, {});
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->IsBehaviour()) EndLife(static_cast<Behaviour&>(*c));
            GameObject::HierarchyChanged();
            GameObject& owner = c->gameObject();
            owner.ForgetLookups();
            std::erase_if(owner.m_Components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            owner.ForgetLookups();
        }
        auto objects = std::exchange(m_DestroyObjects, {});
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            // Only the top of a destroyed subtree is removed; its children go with it.
            if (o->parent() && o->parent()->IsDestroying()) continue;
            Teardown(*o);
            if (GameObject* parent = o->parent()) {
                parent->DetachChild(o);
            } else {
                o->scene().DetachRoot(o);
            }
        }
    }
}

// ---- Scheduled calls -----------------------------------------------------------------

void Engine::ScheduleInvoke(Behaviour& owner, std::string name, double delay, double period,
                            bool repeating, std::function<void()> fn) {
    const std::uint64_t id = ++m_NextInvokeId;
    const double due = Time::time() + std::max(0.0, delay);
    m_Invocations.emplace(id, Invocation{&owner, std::move(name), due, period, repeating, std::move(fn)});
    owner.m_InvokeIds.push_back(id);
    m_InvokeQueue.push({due, id});
}

void Engine::CancelInvokes(Behaviour& owner, std::string_view name, bool all) {
    std::erase_if(owner.m_InvokeIds, [&](std::uint64_t id) {
        auto inv = m_Invocations.find(id);
        if (inv == m_Invocations.end()) return true;
        if (all || inv->second.name == name) {
            m_Invocations.erase(inv);
            return true;
        }
        return false;
    });
}

bool Engine::IsInvoking(const Behaviour& owner, std::string_view name, bool any) const {
    for (std::uint64_t id : owner.m_InvokeIds) {
        auto inv = m_Invocations.find(id);
        if (inv != m_Invocations.end() && (any || inv->second.name == name)) return true;
    }
    return false;
}

void Engine::RunDueInvokes() {
    const double now = Time::time();
    if (m_InvokeQueue.empty() || m_InvokeQueue.top().due > now) return;
    // A repeating call runs at most once per frame: it goes back in the queue
    // afterwards. The buffer is kept from frame to frame.
    std::vector<QueueItem> again = std::move(m_InvokeScratch);
    again.clear();
    while (!m_InvokeQueue.empty() && m_InvokeQueue.top().due <= now) {
        const QueueItem item = m_InvokeQueue.top();
        m_InvokeQueue.pop();
        auto it = m_Invocations.find(item.id);
        if (it == m_Invocations.end() || it->second.due != item.due) continue;  // cancelled
        Behaviour* owner = it->second.owner;
        if (!it->second.repeating) {
            // Taken out before the call, so the call may schedule or cancel freely.
            auto fn = std::move(it->second.fn);
            m_Invocations.erase(it);
            std::erase(owner->m_InvokeIds, item.id);  // a live invocation's owner is alive
            fn();
        } else {
            Invocation& inv = it->second;
            inv.due += inv.period > 0.0 ? inv.period : 0.0;
            if (inv.due <= item.due) inv.due = item.due + 1e-9;
            again.push_back({inv.due, item.id});
            auto fn = inv.fn;  // the call may cancel itself
            fn();
        }
    }
    for (const QueueItem& item : again) {
        if (m_Invocations.contains(item.id)) m_InvokeQueue.push(item);
    }
    again.clear();
    m_InvokeScratch = std::move(again);
}

// ---- Routines ---------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++m_NextRoutineId;
    entry->owner = &owner;
    entry->handle = handle;
    RoutineEntry& ref = *entry;
    m_Routines.push_back(std::move(entry));
    const RoutineId id{ref.id};
    Resume(ref);  // a routine runs at once up to its first wait
    return id;
}

void Engine::Resume(RoutineEntry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done() || entry.stopped) FreeRoutine(entry);
}

void Engine::FreeRoutine(RoutineEntry& entry) {
    entry.handle.destroy();
    entry.handle = {};
    m_ListsDirty = true;  // the entry leaves the list at the end of the frame
}

void Engine::EndRoutine(RoutineEntry& entry) {
    // A running routine cannot free its own frame: Resume does it when it suspends.
    if (entry.running) {
        entry.stopped = true;
    } else {
        FreeRoutine(entry);
    }
}

void Engine::StopRoutine(const Behaviour& owner, RoutineId id) {
    for (auto& entry : m_Routines) {
        if (entry->id == id.value && entry->owner == &owner && entry->handle) EndRoutine(*entry);
    }
}

void Engine::StopRoutines(const Behaviour& owner) {
    for (auto& entry : m_Routines) {
        if (entry->owner == &owner && entry->handle) EndRoutine(*entry);
    }
}

std::size_t Engine::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
        [](const auto& e) { return e->handle && !e->stopped; }));
}

void Engine::ResumeRoutines(bool endOfFrame) {
    const std::size_t count = m_Routines.size();
    const std::uint64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *m_Routines[i];
        if (!entry.handle || entry.stopped || entry.running) continue;
        auto& promise = entry.handle.promise();
        bool ready = false;
        if (endOfFrame) {
            ready = promise.wait == Routine::WaitKind::EndOfFrame;
        } else if (promise.frame < frame) {  // never twice in the frame that began the wait
            switch (promise.wait) {
                case Routine::WaitKind::Seconds: ready = Time::time() >= promise.until; break;
                case Routine::WaitKind::Frame: ready = true; break;
                case Routine::WaitKind::Until: ready = !promise.predicate || promise.predicate(); break;
                default: break;
            }
        }
        if (ready) Resume(entry);
    }
}

// ---- The loop ------------------------------------------------------------------------------

void Engine::AddSystem(EngineSystem* system) { m_Systems.push_back(system); }
void Engine::RemoveSystem(EngineSystem* system) { std::erase(m_Systems, system); }

void Engine::RunStarts() {
    if (m_PendingStarts.empty()) return;
    // The list holds only behaviours that waited last time (inactive objects,
    // switched-off behaviours; the menus of the main scene have many), and no
    // object or behaviour has been switched since: none can start.
    if (m_StartsSettled && m_StartsCheckedAt == GameObject::ActivityVersion()) return;
    m_StartsCheckedAt = GameObject::ActivityVersion();  // a switch during these Starts means another look
    // The list is worked through apart from m_PendingStarts, which collects the
    // behaviours that wake during these Starts. Both buffers are kept from
    // frame to frame, so behaviours that keep waiting cost no allocation.
    std::vector<Behaviour*> pending = std::move(m_StartScratch);
    pending.clear();
    pending.swap(m_PendingStarts);
    std::size_t waiting = 0;  // the ones still waiting, moved to the front in order
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Behaviour* b = pending[i];
        if (!b || b->IsDestroying() || b->m_Started) continue;
        if (!b->m_Enabled || !b->gameObject().activeInHierarchy()) {
            pending[waiting++] = b;
            continue;
        }
        b->m_Started = true;
        ListsChanged();
        // A Start that destroys a later entry only marks it: its memory lives
        // until the end of the frame, so the IsDestroying test above is safe.
        b->Start();
    }
    m_PendingStarts.insert(m_PendingStarts.begin(), pending.begin(),
                           pending.begin() + static_cast<std::ptrdiff_t>(waiting));
    // Starts that added behaviours leave them behind the waiting ones: another look.
    m_StartsSettled = m_PendingStarts.size() == waiting;
    pending.clear();
    m_StartScratch = std::move(pending);
}

void Engine::ListsChanged() {
    // Counted as a change of activity, so that the frame loop looks at one number
    // to know that nothing a live list depends on changed.
    GameObject::ActivityChanged();
}

bool Engine::Runs(const Behaviour* b, bool drawn) {
    return b && b->m_Started && b->m_Enabled && b->m_GameObject->m_ActiveInHierarchy &&
           (drawn || !(b->m_Hooks & Behaviour::kDrawingOnly));
}

bool Engine::LiveListHolds(const LiveList& live) const {
    return live.taken && live.activity == GameObject::ActivityVersion() && live.drawn == Drawing::Drawn();
}

void Engine::TakeLiveList(const std::vector<Behaviour*>& list, LiveList& live) const {
    const bool drawn = Drawing::Drawn();
    live.behaviours.clear();
    live.slots.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (Runs(b, drawn)) {
            live.behaviours.push_back(b);
            live.slots.push_back(static_cast<std::uint32_t>(i));
        }
    }
    live.size = list.size();
    live.activity = GameObject::ActivityVersion();
    live.drawn = drawn;
    live.taken = true;
}

template <void (Behaviour::*Hook)()>
void Engine::RunUpdateList(std::vector<Behaviour*>& list, LiveList& live) {
    // Behaviours added meanwhile wait for the next frame; removed ones leave a null.
    const std::size_t count = list.size();
    if (!LiveListHolds(live)) TakeLiveList(list, live);
    assert(live.size == count && "Engine: a hook list grew without a change of activity");
    // While nothing changes, the live entries are exactly the ones the test below
    // would pass. Once a call changes something (drawing too: its scopes count as
    // a change of activity), every later entry is tested as its turn comes, as
    // though there were no live list.
    const std::uint64_t activity = live.activity;
    std::size_t next = count;  // the first entry of the list left to test, if any
    // Only TakeLiveList changes the live list, and never during these calls.
    Behaviour* const* const entries = live.behaviours.data();
    const std::size_t liveCount = live.behaviours.size();
    for (std::size_t k = 0; k < liveCount; ++k) {
        (entries[k]->*Hook)();
        if (GameObject::ActivityVersion() != activity) {
            next = live.slots[k] + 1;
            break;
        }
    }
    const bool drawn = Drawing::Drawn();
    for (std::size_t i = next; i < count; ++i) {
        Behaviour* b = list[i];
        if (Runs(b, drawn)) (b->*Hook)();
    }
}

void Engine::CompactLists() {
    if (!m_ListsDirty) return;
    m_ListsDirty = false;
    auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*slot) {
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
    };
    compact(m_Updates, &Behaviour::m_UpdateSlot);
    compact(m_FixedUpdates, &Behaviour::m_FixedSlot);
    compact(m_LateUpdates, &Behaviour::m_LateSlot);
    ListsChanged();
    std::erase(m_PendingStarts, nullptr);
    std::erase_if(m_Routines, [](const auto& e) { return !e->handle && !e->running; });
}

void Engine::Frame(double deltaSeconds) {
    if (m_HasQuit) return;
    const float unscaled = static_cast<float>(std::clamp(deltaSeconds, 0.0, static_cast<double>(kMaxDeltaTime)));
    Time::s_UnscaledDeltaTime = unscaled;
    Time::s_UnscaledTime += unscaled;
    Time::s_DeltaTime = unscaled * Time::s_TimeScale;
    Time::s_Time += Time::s_DeltaTime;
    ++Time::s_FrameCount;

    for (EngineSystem* s : m_Systems) s->OnFrameBegin();

    RunStarts();

    m_FixedAccumulator += Time::s_DeltaTime;
    const double fixed = Time::s_FixedDeltaTime;
    while (m_FixedAccumulator + 1e-9 >= fixed) {
        m_FixedAccumulator -= fixed;
        Time::s_FixedTime += fixed;
        Time::s_InFixedStep = true;
        RunUpdateList<&Behaviour::FixedUpdate>(m_FixedUpdates, m_LiveFixedUpdates);
        for (EngineSystem* s : m_Systems) s->OnFixedStep(Time::s_FixedDeltaTime);
        Time::s_InFixedStep = false;
    }

    RunUpdateList<&Behaviour::Update>(m_Updates, m_LiveUpdates);
    RunDueInvokes();
    ResumeRoutines(false);
    RunUpdateList<&Behaviour::LateUpdate>(m_LateUpdates, m_LiveLateUpdates);
    if (m_Draw) m_Draw();
    ResumeRoutines(true);
    ProcessDestroys();
    ProcessSceneLoads();
    for (EngineSystem* s : m_Systems) s->OnFrameEnd();
    CompactLists();
}

void Engine::RunFor(double seconds, double fps) {
    const double step = 1.0 / (fps > 0.0 ? fps : 60.0);
    const long long frames = std::llround(seconds / step);
    for (long long i = 0; i < frames && !m_HasQuit; ++i) Frame(step);
}

// ---- Application lifecycle ----------------------------------------------------------------

template <typename F>
void Engine::ForEachAwakeBehaviour(F&& f) {
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& root : m_Persistent->roots()) CollectBehaviours(*root, behaviours, true);
    for (const auto& root : m_Active->roots()) CollectBehaviours(*root, behaviours, true);
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (b && b->m_Awoken && !b->IsDestroying()) f(*b);
    }
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachAwakeBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    applicationPaused.Invoke(paused);
}

void Engine::SetApplicationFocus(bool focused) {
    ForEachAwakeBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (m_HasQuit) return;
    ForEachAwakeBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    TeardownAll();
    m_HasQuit = true;
}

}  // namespace vs
