/*
 * Implements a tree of scene objects: the maths between local and scene space, ownership and moves
 * between parents, active state, messages and deep copies. Parents own their children through
 * unique_ptr, so a move takes an object out of one list and puts it into another, then recomputes
 * what depends on the parents: place versions, then active flags, then the notice to the engine.
 * Copying runs in two passes, first cloning the tree and then redirecting references, and the copy
 * wakes only after both. The static counters for hierarchy, activity and place let cached lookups
 * elsewhere notice these changes.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/math/CosSin.h"

namespace vs {

// ---- Transform -------------------------------------------------------------

namespace {

// One level of the maps between an object's space and the scene's; each level
// does the same arithmetic in the same order whichever way the chain is
// walked, so every point comes out the same to the last bit.

/// A point of `t`'s local space in its parent's.
Vector3 ToParent(const Transform& t, Vector3 local) {
    const CosSin turn(t.localRotation() * std::numbers::pi_v<float> / 180.0f);
    const float c = turn.c;
    const float s = turn.s;
    const Vector3& position = t.localPosition();
    // Scale comes first, then the turn, then the offset; FromParent undoes them in reverse. With
    // position (5, 0), rotation 90 and scale 2, local (1, 0) scales to (2, 0), turns to (0, 2) and
    // lands at about (5, 2). z is only offset, neither scaled nor turned.
    const float sx = local.x * t.localScale().x;
    const float sy = local.y * t.localScale().y;
    return {position.x + c * sx - s * sy, position.y + s * sx + c * sy, position.z + local.z};
}

/// A point of `t`'s parent's space in `t`'s local space.
Vector3 FromParent(const Transform& t, Vector3 inParent) {
    // The opposite angle undoes the turn. Continuing the example in ToParent, (5, 2) gives dx 0
    // and dy 2, turns by -90 to (2, 0), and divided by scale 2 returns to (1, 0).
    const CosSin turn(-t.localRotation() * std::numbers::pi_v<float> / 180.0f);
    const float c = turn.c;
    const float s = turn.s;
    const Vector3& position = t.localPosition();
    const Vector3& scale = t.localScale();
    const float dx = inParent.x - position.x;
    const float dy = inParent.y - position.y;
    const float rx = c * dx - s * dy;
    const float ry = s * dx + c * dy;
    // An axis with zero scale has been flattened, so its local coordinate can't be recovered; 0
    // stands in for the infinity or NaN a division would give.
    return {scale.x != 0.0f ? rx / scale.x : 0.0f, scale.y != 0.0f ? ry / scale.y : 0.0f, inParent.z - position.z};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 point = ToParent(*this, local);
    for (const Transform* up = parent(); up; up = up->parent()) point = ToParent(*up, point);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // From the root down; the recursion measured cheaper than taking the chain first.
    const Transform* up = parent();
    // The recursive call returns the point in the parent's local space, which is just what
    // FromParent expects. For a root, scene space already is the parent's space.
    return FromParent(*this, up ? up->InverseTransformPoint(world) : world);
}

// Converts through the parent, not through this object, because a local position is expressed in
// the parent's space. Going through SetLocalPosition also keeps the place version up to date.
void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

// Multiplies axis by axis whatever the rotations between levels: (2, 1) under a parent of (3, 4)
// gives (6, 4). A negative scale carries its sign through.
Vector2 Transform::lossyScale() const {
    Vector2 scale{m_LocalScale.x, m_LocalScale.y};
    for (const Transform* up = parent(); up; up = up->parent()) {
        scale.x *= up->localScale().x;
        scale.y *= up->localScale().y;
    }
    return scale;
}

// The sum isn't wrapped into one turn: 270 under a parent at 180 gives 450.
float Transform::rotation() const {
    float r = m_LocalRotation;
    for (const Transform* up = parent(); up; up = up->parent()) r += up->localRotation();
    return r;
}

void Transform::MarkPlaceChanged() {
    // Takes the epoch without moving it on; placeVersion does that. If the epoch is 6, the first
    // change marks 6 and further changes stop in PlaceChanged until a read hands out 6 and moves
    // the epoch to 7.
    m_PlaceVersion = s_PlaceEpoch;
    if (m_Followed) ++s_FollowedPlaceChanges;
    for (Transform* below : m_WatchedChildren) {
        // A child already at the current epoch has its watched descendants there too, so its whole
        // branch can be skipped.
        if (below->m_PlaceVersion != s_PlaceEpoch) below->MarkPlaceChanged();
    }
}

void Transform::StartReading() const {
    m_Read = true;
    // Watched children may still hold older numbers at this point. That is harmless because
    // placeVersion, the caller, moves the epoch on at once, so the next change here still walks
    // down to them.
    m_PlaceVersion = s_PlaceEpoch;  // unmarked until now, so possibly behind: a fresh number
    WatchAncestors();
}

void Transform::WatchAncestors() const {
    // An ancestor already watched has all of its own ancestors watched.
    for (const Transform* t = this; t && !t->m_Watched; t = t->parent()) {
        // The flag is set together with the entry in the parent's list, so a transform is listed
        // there once however often the versions below it are read.
        t->m_Watched = true;
        if (Transform* up = t->parent()) up->m_WatchedChildren.push_back(const_cast<Transform*>(t));
    }
}

// ---- GameObject ------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), m_Scene(&scene) {
    transform.m_Owner = this;
}

GameObject::~GameObject() {
    // Children first, then own components, so nothing sees a half-gone parent.
    transform.m_WatchedChildren.clear();
    // The list of watched children is emptied beforehand, as it holds plain pointers into the
    // objects released here.
    m_Children.clear();
    // From here GetComponent neither uses nor stores remembered answers; one kept now could point
    // to a component that the clear below has already released.
    m_TearingDown = true;
    ForgetLookups();
    m_Components.clear();
}

GameObject& GameObject::CreateChild(std::string childName) {
    HierarchyChanged();
    auto child = std::make_unique<GameObject>(*m_Scene, std::move(childName));
    child->m_Parent = this;
    // The child's own flag starts true, so its state in the hierarchy is simply the parent's. The
    // engine needs no notice, since there are no components yet.
    child->m_ActiveInHierarchy = m_ActiveInHierarchy;
    GameObject& ref = *child;
    m_Children.push_back(std::move(child));
    return ref;
}

void GameObject::RefreshActive() {
    ActivityChanged();
    // Each object reads its parent's finished flag, so the parent must be updated before the
    // recursion into the children.
    m_ActiveInHierarchy = m_ActiveSelf && (m_Parent ? m_Parent->m_ActiveInHierarchy : true);
    for (auto& child : m_Children) child->RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    // Read before the refresh so that NotifyActiveChange can compare. Switching an object on under
    // an inactive parent leaves both values false, and the engine hears nothing.
    const bool was = m_ActiveInHierarchy;
    m_ActiveSelf = active;
    RefreshActive();
    NotifyActiveChange(was);
}

void GameObject::NotifyActiveChange(bool wasActive) {
    // Only the object at the top of the change is reported, not each descendant; RefreshActive has
    // already updated the flags below it.
    if (!m_Scene->isLoaded() || IsDestroying() || wasActive == m_ActiveInHierarchy) return;
    if (m_ActiveInHierarchy) {
        m_Scene->engine().OnBecameActive(*this);
    } else {
        m_Scene->engine().OnBecameInactive(*this);
    }
}

std::unique_ptr<GameObject> GameObject::TakeFrom(std::vector<std::unique_ptr<GameObject>>& list,
                                              const GameObject* object) {
    // Moves the version on even when the object turns out not to be in the list, which costs
    // cached lookups a refresh but nothing more.
    HierarchyChanged();
    const auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto owned = TakeFrom(m_Children, child);
    if (owned) {
        owned->m_Parent = nullptr;
        // The watch link is a plain pointer beside the owning one and must go with it, or a later
        // change here would still visit the detached child.
        std::erase(transform.m_WatchedChildren, &owned->transform);
    }
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Children) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == m_Parent) return;
    for (GameObject* up = newParent; up; up = up->m_Parent) {
        assert(up != this && "SetParent: an object cannot become its own descendant");
        // Stops the move where assert is compiled out; a cycle would make every walk up the
        // parents endless.
        if (up == this) return;
    }
    HierarchyChanged();
    const bool was = m_ActiveInHierarchy;
    // Holds the only ownership of this object between the two lists; letting it go before the push
    // or AdoptRoot below would destroy the object in the middle of its own method.
    std::unique_ptr<GameObject> self =
        m_Parent ? m_Parent->DetachChild(this) : m_Scene->DetachRoot(this);
    assert(self && "SetParent: object not found under its parent");
    Scene* target = newParent ? newParent->m_Scene : m_Scene;
    if (target != m_Scene) SetSceneRecursive(target);
    if (newParent) {
        self->m_Parent = newParent;
        newParent->m_Children.push_back(std::move(self));
    } else {
        target->AdoptRoot(std::move(self));
    }
    if (transform.m_Watched) {
        // DetachChild has already removed the old parent's entry, so clearing the flag can't lead
        // to a double entry.
        transform.m_Watched = false;  // so that the walk up reaches the new parents
        transform.WatchAncestors();
    }
    // Also restores the marking rule: a new parent already at the current epoch would stop the
    // next change before it reached this subtree, unless the subtree carries that epoch too.
    transform.PlaceChanged();  // the same local values under other parents
    RefreshActive();
    NotifyActiveChange(was);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = Siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    HierarchyChanged();
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    if (from < 0) return;
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // The index counts positions after the removal. In A, B, C, D, moving A to 2 leaves B, C, D
    // and gives B, C, A, D. Out of range values go to the nearest end: -5 to 0, 99 to 3.
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
}

void GameObject::SetAsLastSibling() {
    // The size is one past the last valid index; the clamp in SetSiblingIndex brings it back to
    // the end.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// An empty path returns this object, and a trailing slash changes nothing. Inactive children are
// found as well. Among children of the same name the first one is taken, with no return to the
// others if the rest of the path fails below it.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->m_Children) {
            if (child->name == part && !child->IsDestroying()) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    HierarchyChanged();
    component->m_GameObject = this;
    Component& ref = *component;
    m_Components.push_back(std::move(component));
    // A remembered answer that no component has this type would otherwise hide the new one.
    ForgetLookups();
    transform.PlaceChanged();  // a rect transform or canvas here changes the rectangles below
    if (m_Scene->isLoaded() && m_ActiveInHierarchy && !IsDestroying()) {
        // Comes last, so that code run on waking finds the component on its object, with its owner
        // set and lookups fresh.
        m_Scene->engine().AwakeComponent(ref);
    }
}

void GameObject::SendMessage(std::string_view message) const {
    // The targets are gathered before any handler runs, so components added by a handler don't get
    // this message, and each target is checked again when its turn comes.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : m_Components) {
        if (c->IsBehaviour() && !c->IsDestroying()) targets.emplace_back(static_cast<Behaviour*>(c.get()));
    }
    std::vector<std::function<void()>> handlers;
    for (auto& target : targets) {
        Behaviour* b = target.Get();
        if (!b || b->IsDestroying()) continue;
        // Copies of the matching handlers only: a handler may register more or destroy.
        handlers.clear();
        for (const auto& [name, handler] : b->m_Messages) {
            if (name == message) handlers.push_back(handler);
        }
        for (const auto& handler : handlers) {
            if (b->IsDestroying()) break;
            handler();
        }
    }
}

void GameObject::BroadcastMessage(std::string_view message) const {
    if (!m_ActiveInHierarchy) return;
    SendMessage(message);
    // Taken after this object's own handlers have run, so children they create are included, while
    // those added here during the loop are not. Each child checks its active flag on entry, so one
    // switched off meanwhile is skipped with its branch.
    std::vector<Ref<GameObject>> children;
    for (const auto& child : m_Children) children.emplace_back(child.get());
    for (auto& child : children) {
        if (GameObject* c = child.Get(); c && !c->IsDestroying()) c->BroadcastMessage(message);
    }
}

std::string GameObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + name : name;
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, Scene& scene,
                                                  Remapper& remap) {
    auto copy = std::make_unique<GameObject>(scene, original.name);
    copy->SetTag(original.tag());
    copy->transform.SetLocalPosition(original.transform.localPosition());
    copy->transform.SetLocalRotation(original.transform.localRotation());
    copy->transform.SetLocalScale(original.transform.localScale());
    copy->m_ActiveSelf = original.m_ActiveSelf;
    // Objects and components are both recorded as original to copy, which is what RemapTree uses
    // to redirect references.
    remap.m_Map[&original] = copy.get();
    for (const auto& c : original.m_Components) {
        if (c->IsDestroying()) continue;
        const bool copyable = c->m_Class && c->m_Class->clone;
        assert(copyable && "Instantiate: a component of the original is not copyable");
        if (!copyable) continue;
        auto cc = c->m_Class->clone(*c);
        cc->m_GameObject = copy.get();
        remap.m_Map[c.get()] = cc.get();
        // Added directly and not through Attach, which could wake the component while its
        // references still point into the original.
        copy->m_Components.push_back(std::move(cc));
    }
    copy->ForgetLookups();
    for (const auto& child : original.m_Children) {
        if (child->IsDestroying()) continue;
        auto cc = CloneTree(*child, scene, remap);
        cc->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(cc));
    }
    return copy;
}

void GameObject::RemapTree(GameObject& copy, Remapper& remap) {
    for (const auto& c : copy.m_Components) {
        // Runs only once the whole tree is cloned, since a component may refer to a child or
        // sibling whose copy is made after its own.
        if (c->m_Class && c->m_Class->remapFields) c->m_Class->remapFields(*c, remap);
        c->RemapReferences(remap);
    }
    for (const auto& child : copy.m_Children) RemapTree(*child, remap);
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    GameObject::HierarchyChanged();
    Scene& scene = parent ? parent->scene() : Engine::Current().ActiveScene();
    Remapper remap;
    auto copy = GameObject::CloneTree(original, scene, remap);
    GameObject::RemapTree(*copy, remap);
    GameObject& ref = *copy;
    if (parent) {
        copy->m_Parent = parent;
        parent->m_Children.push_back(std::move(copy));
    } else {
        scene.AdoptRoot(std::move(copy));
    }
    ref.transform.PlaceChanged();
    // CloneTree copies only each object's own flag, so the state in the hierarchy has to be worked
    // out under the new parent before the test below can rely on it.
    ref.RefreshActive();
    if (scene.isLoaded() && ref.activeInHierarchy()) {
        scene.engine().Wake(ref);
    }
    return ref;
}

void Destroy(GameObject& object) { object.scene().engine().MarkDestroyed(object); }
void Destroy(Component& component) { component.gameObject().scene().engine().MarkDestroyed(component); }

// ---- Component helpers -------------------------------------------------------

Transform& Component::transform() const { return m_GameObject->transform; }
const std::string& Component::tag() const { return m_GameObject->tag(); }
const std::string& Component::name() const { return m_GameObject->name; }

}  // namespace vs
