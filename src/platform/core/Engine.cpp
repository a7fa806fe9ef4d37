/*
 * Drives the game frame by frame over a tree of objects, calling component hooks in fixed phases
 * from input to destruction. Flags on objects and components record which hooks have run, so
 * activation, deactivation and teardown can be re-entered from inside a hook. Because hooks may
 * change the tree, loops go by index, by handle or over a snapshot and check state again before
 * each call. Routines are coroutines kept in one list and resumed in two phases, before animation
 * and after rendering. Scheduled destruction is only marked at first and carried out after the
 * present.
 */
#include "platform/core/Engine.h"
#include "platform/core/Texts.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/EventSystem.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"

namespace rt {
namespace {

// The engine constructed last; each engine remembers the one before it and puts it back when
// destroyed.
Engine* currentEngine = nullptr;

// Steady clock, so a change of the system time cannot distort a frame's length; only differences
// between two values mean anything.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Tolerance of the seconds wait: frame durations summed in double fall a few ulps short of round values.
constexpr double WaitEpsilon = 1e-6;

}  // namespace

// One started coroutine. The entry owns the frame behind handle, which must be destroyed by hand
// exactly once; the code then empties handle and sets finished. The two registered fields record
// when the current wait began, so that a wait is not ended in the same phase that began it.
struct Engine::RoutineEntry {
    std::uint64_t id = 0;
    Handle<Component> owner;
    Routine::HandleType handle;
    WaitKind wait = WaitKind::None;
    double remaining = 0;
    std::uint64_t registeredFrame = 0;
    bool registeredInEndPhase = false;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
};

// A backend passed in is borrowed and must outlive the engine; without one the engine makes and
// owns a headless one.
Engine::Engine(EngineOptions opts, Backend* externalBackend) : options(std::move(opts)), random(options.seed) {
    if (externalBackend) {
        backend = externalBackend;
    } else {
        ownedBackend = std::make_unique<HeadlessBackend>(options.resourceRoots);
        backend = ownedBackend.get();
    }
    eventSystem = std::make_unique<EventSystem>(*this);
    scenes = std::make_unique<SceneManager>(*this);
    // The engine speaks from its own content, in English until the app or a player chooses.
    if (options.contentRoots.empty()) Texts::Reset();
    else Texts::Load([this](const std::string& file) { return scenes->ReadContentFile(file); });
    previous = currentEngine;
    currentEngine = this;
    SetTargetFrameRate(60);
}

// Looks at the list anew each time, because teardown hooks may add or remove roots; it ends only
// when none are left.
void Engine::DestroyAll() {
    while (!roots.empty()) {
        GameObject* r = roots.back().get();
        DestroyNow(*r);
    }
}

// Objects go first, while the scene manager and event system still exist for their hooks.
// Coroutine frames left over are then destroyed by hand, since clearing the list would not free
// them.
Engine::~Engine() {
    DestroyAll();
    for (auto& e : routines)
        if (e->handle) e->handle.destroy();
    routines.clear();
    scenes.reset();
    if (currentEngine == this) currentEngine = previous;
}

Engine* Engine::Current() { return currentEngine; }

// Zero or a negative rate becomes 60. The frame duration changes at once only before the first
// frame or in deterministic runs; otherwise the next frame measures its own.
void Engine::SetTargetFrameRate(int fps) {
    targetFps = fps > 0 ? fps : 60;
    if (frameCount == 0 || options.deterministic) deltaTime = 1.0 / targetFps;
}

// The object is attached before it is activated, so its hooks already see their place in the tree.
// Under a parent that is inactive or not yet awake it stays inactive, and no hook runs.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto obj = NewObject(std::move(name));
    GameObject* raw = obj.get();
    raw->awake = true;
    if (parent) {
        raw->parent = parent;
        parent->children.push_back(std::move(obj));
        ActivateSubtree(*raw, parent->activeInHierarchy && parent->awake);
    } else {
        roots.push_back(std::move(obj));
        ActivateSubtree(*raw, true);
    }
    return raw;
}

std::unique_ptr<GameObject> Engine::NewObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
}

// Only places the object in the tree; its hooks run once Awaken is called on it.
void Engine::AddRoot(std::unique_ptr<GameObject> root) {
    root->parent = nullptr;
    roots.push_back(std::move(root));
}

// Depth first, parents before children, in list order. An inactive or doomed object hides its
// whole subtree, and visit returning false ends the entire walk.
void Engine::VisitActive(const std::function<bool(GameObject&)>& visit) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeInHierarchy || o.destroying) return true;
        if (!visit(o)) return false;
        for (std::size_t i = 0; i < o.children.size(); ++i)
            if (!walk(*o.children[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (!walk(*roots[i])) return;
}

// With a slash, the first part must name an active root and each further part an active child:
// "Menu/Panel/Title" tries root Menu, then Panel in it, then Title. If several roots share the
// name, each is tried until one holds the full path. Without a slash, the first active object of
// that name in walk order is returned. An empty name finds nothing.
GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        const auto slash = nameOrPath.find('/');
        const std::string_view first = nameOrPath.substr(0, slash);
        const std::string_view rest = nameOrPath.substr(slash + 1);
        for (const auto& r : roots) {
            if (r->name != first || !r->activeInHierarchy || r->destroying) continue;
            GameObject* current = r.get();
            std::string_view path = rest;
            while (current && !path.empty()) {
                const auto s = path.find('/');
                GameObject* next = current->FindChild(path.substr(0, s));
                current = next && next->activeInHierarchy ? next : nullptr;
                path = s == std::string_view::npos ? std::string_view() : path.substr(s + 1);
            }
            if (current) return current;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    VisitActive([&](GameObject& o) {
        if (o.name == nameOrPath) found = &o;
        return found == nullptr;
    });
    return found;
}

// Stops an exception at the hook that threw it, so the remaining components still get their turn.
void Engine::SafeCall(Component& c, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + (c.TypeName().empty() ? "component" : c.TypeName()) + " failed: " +
                   e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of " + c.TypeName() + " failed");
    }
}

// Finishes one component before the next: the first gets OnCreated and OnEnabled before the second
// gets OnCreated. Going by index also reaches components that a hook adds, and the object is
// checked each time because a hook may deactivate or doom it.
void Engine::ActivateComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components.size(); ++i) {
        if (o.destroying || !o.activeInHierarchy) return;
        Component& c = *o.components[i];
        if (c.destroying) continue;
        if (!c.created) {
            // Set before the hook runs, so a hook that leads back here does not create the
            // component twice; enabledHookOn below works the same way.
            c.created = true;
            SafeCall(c, "OnCreated", [&] { c.OnCreated(); });
            if (o.destroying || !o.activeInHierarchy || c.destroying) continue;
        }
        if (c.enabled && !c.enabledHookOn) {
            c.enabledHookOn = true;
            SafeCall(c, "OnEnabled", [&] { c.OnEnabled(); });
            // Queued once only: the pending flag stays set while the component waits, even if it
            // is switched off and on in between.
            if (!c.firstEnabledDone && !c.firstEnabledPending) {
                c.firstEnabledPending = true;
                firstEnabledQueue.emplace_back(&c);
            }
        }
    }
}

// Works out the object's effective state and runs hooks only where it changed. An object is active
// when its parent, its own switch and its awake flag all agree and it is not being destroyed.
void Engine::ActivateSubtree(GameObject& o, bool parentActive) {
    const bool now = parentActive && o.activeSelf && o.awake && !o.destroying;
    const bool was = o.activeInHierarchy;
    // Children take their state from this one, so if it has not changed there is nothing to pass
    // down.
    if (now == was) return;
    o.activeInHierarchy = now;
    if (now) {
        ActivateComponents(o);
    } else {
        for (std::size_t i = 0; i < o.components.size(); ++i) {
            Component& c = *o.components[i];
            StopRoutinesOf(c);
            // OnDisabled runs only to match an earlier OnEnabled; a component that was switched
            // off already gets no second call.
            if (c.enabledHookOn) {
                c.enabledHookOn = false;
                SafeCall(c, "OnDisabled", [&] { c.OnDisabled(); });
            }
            // A hook that activated the object again has already enabled the whole subtree.
            if (o.activeInHierarchy) return;
        }
    }
    // A hook of one child may destroy or move another, so the children are held by handle and
    // checked to still belong here. The object's state is read afresh for each child for the same
    // reason.
    std::vector<Handle<GameObject>> kids;
    kids.reserve(o.children.size());
    for (auto& ch : o.children) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (GameObject* ch = k.Get(); ch && ch->parent == &o) ActivateSubtree(*ch, o.activeInHierarchy);
}

void Engine::OnActiveChanged(GameObject& o) {
    const bool parentActive = o.parent ? o.parent->activeInHierarchy : true;
    ActivateSubtree(o, parentActive);
}

// Clears the active flag in the whole subtree first, so that activation sees a change from
// inactive and runs the hooks.
void Engine::Awaken(GameObject& o) {
    std::function<void(GameObject&)> wake = [&](GameObject& x) {
        x.awake = true;
        x.activeInHierarchy = false;
        for (auto& ch : x.children) wake(*ch);
    };
    wake(o);
    OnActiveChanged(o);
}

// Switching on goes through the whole object, whose flags skip components already enabled.
// Switching off runs OnDisabled alone and leaves the routines going.
void Engine::OnComponentEnabledChanged(Component& c) {
    GameObject* o = c.object;
    if (!o || !o->awake || !o->activeInHierarchy || o->destroying || c.destroying) return;
    if (c.enabled) {
        ActivateComponents(*o);
    } else if (c.enabledHookOn) {
        c.enabledHookOn = false;
        SafeCall(c, "OnDisabled", [&] { c.OnDisabled(); });
    }
}

// Marks the subtree and its components at once, so they stop being found, stepped or drawn in this
// frame, while the memory stays valid until PhaseDestroy.
void Engine::ScheduleDestroy(GameObject& o) {
    std::function<void(GameObject&)> mark = [&](GameObject& x) {
        x.destroying = true;
        for (auto& c : x.components) c->destroying = true;
        for (auto& ch : x.children) mark(*ch);
    };
    mark(o);
    destroyQueue.emplace_back(&o);
}

// The flag keeps a component from being queued twice. One on a doomed object is marked already and
// goes down with that object.
void Engine::ScheduleDestroy(Component& c) {
    if (c.destroying) return;
    c.destroying = true;
    componentDestroyQueue.emplace_back(&c);
}

// Tears down at once, parents before children. Each component gets OnDisabled if it was enabled,
// loses its routines, then gets OnDestroyed if it was ever created. Nothing is freed until the
// whole subtree has run its hooks.
void Engine::DestroyNow(GameObject& o) {
    // The whole subtree is doomed before any hook runs, so no hook can move a part of it out.
    std::function<void(GameObject&)> mark = [&](GameObject& x) {
        x.destroying = true;
        for (auto& ch : x.children) mark(*ch);
    };
    mark(o);
    std::function<void(GameObject&)> teardown = [&](GameObject& x) {
        x.destroying = true;
        // By index: a hook may add components to this object.
        for (std::size_t i = 0; i < x.components.size(); ++i) {
            Component* c = x.components[i].get();
            c->destroying = true;
            if (c->enabledHookOn) {
                c->enabledHookOn = false;
                SafeCall(*c, "OnDisabled", [&] { c->OnDisabled(); });
            }
            StopRoutinesOf(*c);
            if (c->created) SafeCall(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
            c->Expire();
        }
        for (std::size_t i = 0; i < x.children.size(); ++i) teardown(*x.children[i]);
        x.Expire();
    };
    teardown(o);
    Detach(o);  // freed here
}

// Hands ownership to the caller, so dropping the result frees the object. The object's parent
// pointer is left as it was; null comes back if the object is not in its list.
std::unique_ptr<GameObject> Engine::Detach(GameObject& o) {
    auto& list = o.parent ? o.parent->children : roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &o) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

// Kept roots survive. The others are held by handle, as the hooks of one may destroy another.
void Engine::DestroySceneObjects() {
    std::vector<Handle<GameObject>> doomed;
    for (auto& r : roots)
        if (!r->kept) doomed.emplace_back(r.get());
    for (auto& h : doomed)
        if (GameObject* o = h.Get()) DestroyNow(*o);
}

// The engine does not own overlays. List order is drawing order, so the one added last is on top
// and is asked for input first.
void Engine::AddOverlay(Overlay* overlay) {
    if (overlay && std::find(overlays.begin(), overlays.end(), overlay) == overlays.end()) overlays.push_back(overlay);
}

void Engine::RemoveOverlay(Overlay* overlay) {
    overlays.erase(std::remove(overlays.begin(), overlays.end(), overlay), overlays.end());
}

// Takes the coroutine over from routine, so every way out must destroy it or store it. The first
// step runs inside this call; 0 means that nothing was started.
std::uint64_t Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::HandleType h = routine.Release();
    if (!h) return 0;
    if (!owner.object || !owner.object->activeInHierarchy || owner.object->destroying || owner.destroying) {
        Log::Info("routine not started: " + (owner.object ? owner.object->Path() : std::string("?")) + " is inactive");
        h.destroy();
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId++;
    entry->owner = Handle<Component>(&owner);
    entry->handle = h;
    // Entries live on the heap, so this pointer holds even if the first step starts more routines
    // and the list grows.
    RoutineEntry* raw = entry.get();
    routines.push_back(std::move(entry));
    const std::uint64_t id = raw->id;
    Resume(*raw);
    return id;
}

// Runs the routine to its next wait or its end, then copies what it waits for into the entry. An
// exception from the routine is logged and ends that routine only.
void Engine::Resume(RoutineEntry& e) {
    e.running = true;
    // Cleared so that an old wait does not carry over; a routine that suspends without asking for
    // one goes on in the next frame.
    e.handle.promise().wait = WaitKind::None;
    e.handle.resume();
    e.running = false;
    auto& promise = e.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("routine failed: ") + ex.what());
        } catch (...) {
            Log::Error("routine failed");
        }
        e.finished = true;
    }
    if (e.handle.done()) e.finished = true;
    e.wait = promise.wait;
    e.remaining = promise.seconds;
    e.registeredFrame = frameCount;
    e.registeredInEndPhase = inEndOfFramePhase;
    // The promise lives inside the coroutine frame, so the wait had to be read before this. A
    // routine that cancelled itself while running is freed here, now that it is suspended.
    if (e.finished || e.cancelled) {
        e.handle.destroy();
        e.handle = {};
        e.finished = true;
    }
}

// A routine may stop itself, but a coroutine must not be destroyed while it runs, so it is only
// marked and Resume frees it. Unknown and finished ids do nothing.
void Engine::StopRoutine(std::uint64_t id) {
    for (auto& e : routines) {
        if (e->id != id || e->finished) continue;
        e->cancelled = true;
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
            e->finished = true;
        }
    }
}

void Engine::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines) {
        if (e->finished || e->owner.Get() != &owner) continue;
        e->cancelled = true;
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
            e->finished = true;
        }
    }
}

std::size_t Engine::RoutineCount() const {
    std::size_t n = 0;
    for (const auto& e : routines)
        if (!e->finished) ++n;
    return n;
}

// Resumes the routines that are due in this phase. The snapshot leaves out routines started
// meanwhile, and its pointers hold because finished entries are removed only at the end.
void Engine::PhaseRoutines(WaitKind kind) {
    std::vector<RoutineEntry*> snapshot;
    snapshot.reserve(routines.size());
    for (auto& e : routines) snapshot.push_back(e.get());
    for (RoutineEntry* e : snapshot) {
        if (e->finished || e->running) continue;
        Component* owner = e->owner.Get();
        // The owner's own switch is not looked at: a disabled component's routines go on, those of
        // an inactive object end.
        if (!owner || !owner->object || !owner->object->activeInHierarchy || owner->object->destroying) {
            e->cancelled = true;
            if (e->handle) e->handle.destroy();
            e->handle = {};
            e->finished = true;
            continue;
        }
        bool due = false;
        if (kind == WaitKind::EndOfFrame) {
            // A wait begun earlier in this frame ends now; one begun in the end phase itself waits
            // for the next frame's, or a loop of such waits would repeat within one frame.
            due = e->wait == WaitKind::EndOfFrame && !(e->registeredFrame == frameCount && e->registeredInEndPhase);
        } else if (e->registeredFrame < frameCount) {
            if (e->wait == WaitKind::NextFrame) {
                due = true;
            } else if (e->wait == WaitKind::Seconds) {
                // Time counts from the frame after the wait began. At 60 frames a second, a wait
                // of 0.05 begun in frame 10 falls by 1/60 in frames 11, 12 and 13 and ends in 13,
                // where the tolerance absorbs the rounding.
                e->remaining -= deltaTime;
                due = e->remaining <= WaitEpsilon;
            } else if (e->wait == WaitKind::None) {
                due = true;
            }
        }
        if (due) Resume(*e);
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->running; }),
                   routines.end());
}

// A snapshot in tree order, parents first. A hook may switch off a component later in the list, so
// callers check each one again before calling it.
std::vector<Component*> Engine::ActiveComponents() const {
    std::vector<Component*> out;
    VisitActive([&](GameObject& o) {
        for (auto& c : o.components)
            if (c->enabled && c->created && !c->destroying) out.push_back(c.get());
        return true;
    });
    return out;
}

void Engine::PhaseInput() {
    input.ClearFrame();
    backend->PollEvents(input);
    // Runs after the window events are read, so it can add to them or change them before anyone
    // sees them.
    if (inputHook) inputHook(input);
    if (input.quitRequested) quitRequested = true;

    // Overlays see back and pointer input first; what they consume the scene never sees.
    std::vector<PointerEvent> forScene;
    for (const PointerEvent& e : input.pointer) {
        bool consumed = false;
        // Overlays count y from the top, pointer events from the bottom: on a screen 720 high, y
        // 700 becomes 20.
        const float gx = e.position.x, gy = static_cast<float>(ScreenHeight()) - e.position.y;
        // Topmost first, ending at the first that consumes the event. Types other than down, up
        // and wheel are not offered and go straight to the scene.
        for (auto it = overlays.rbegin(); it != overlays.rend() && !consumed; ++it) {
            Overlay* ov = *it;
            if (!ov->Visible()) continue;
            if (e.type == PointerEvent::Type::Down) consumed = ov->OnPointerDown(gx, gy);
            else if (e.type == PointerEvent::Type::Up) consumed = ov->OnPointerUp(gx, gy);
            else if (e.type == PointerEvent::Type::Wheel) consumed = ov->OnWheel(gx, gy);
        }
        if (!consumed) forScene.push_back(e);
    }
    // Home and menu do what back does, also to a dialog on screen: none of them reaches the scene behind it.
    if (input.keysDown.count(Key::Back) || input.keysDown.count(Key::Home) || input.keysDown.count(Key::Menu)) {
        for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
            if ((*it)->Visible() && (*it)->OnBack()) {
                input.keysDown.erase(Key::Back);
                input.keysDown.erase(Key::Home);
                input.keysDown.erase(Key::Menu);
                break;
            }
        }
    }
    if (input.focusChanged) {
        for (Component* c : ActiveComponents())
            if (!c->destroying) SafeCall(*c, "OnFocus", [&] { c->OnFocus(input.focused); });
    }
    if (input.pauseChanged) {
        for (Component* c : ActiveComponents())
            if (!c->destroying) SafeCall(*c, "OnPause", [&] { c->OnPause(input.paused); });
        if (pauseHandler) pauseHandler(input.paused);
    }
    eventSystem->Process(forScene);
}

// Each round takes the queue away before running it, so newly enabled components gather for the
// next round. The limit of 64 ends a chain that keeps enabling more; what remains waits for the
// next frame.
void Engine::PhaseFirstEnabled() {
    // Components enabled while this runs get their turn in the same phase.
    for (int rounds = 0; rounds < 64 && !firstEnabledQueue.empty(); ++rounds) {
        std::vector<Handle<Component>> batch;
        batch.swap(firstEnabledQueue);
        for (auto& h : batch) {
            Component* c = h.Get();
            if (!c || c->firstEnabledDone || c->destroying) continue;
            if (!c->IsLive()) {
                firstEnabledQueue.push_back(h);  // waits until enabled again
                continue;
            }
            c->firstEnabledDone = true;
            c->firstEnabledPending = false;
            SafeCall(*c, "OnFirstEnabled", [&] { c->OnFirstEnabled(); });
        }
        // Components that are switched off stay queued, so an empty queue cannot be the only end;
        // the loop also stops when nobody left in it can run.
        bool anyRunnable = false;
        for (auto& h : firstEnabledQueue)
            if (h && h->IsLive() && !h->firstEnabledDone) anyRunnable = true;
        if (!anyRunnable) break;
    }
}

void Engine::PhaseStep() {
    for (Component* c : ActiveComponents()) {
        // A component enabled during this phase has not had OnFirstEnabled yet, so its first step
        // comes in a later frame.
        if (c->firstEnabledDone && c->IsLive()) SafeCall(*c, "OnStep", [&] { c->OnStep(); });
    }
}

void Engine::PhaseAnimate() {
    const float dt = DeltaTime();
    backend->GetAudio().Advance(deltaTime);
    // Overlays move on before the sound is checked, so one that closes here lets the sound go on
    // in the same frame.
    for (Overlay* ov : overlays) ov->Advance(deltaTime);
    HoldAudio();
    for (Component* c : ActiveComponents())
        if (c->IsLive()) SafeCall(*c, "OnAnimate", [&] { c->OnAnimate(dt); });
}

GameObject* Engine::ObjectAt(Vec2 point) const { return eventSystem->TopmostAt(point); }

void Engine::HoldAudio() {
    // The sound holds while the game is paused and while a full-screen ad covers it, and goes on after.
    bool covered = false;
    for (Overlay* ov : overlays) covered = covered || (ov->Visible() && ov->CoversGame());
    const bool hold = input.paused || covered;
    // The audio output is told only when the state changes, so this may be called as often as
    // needed.
    if (hold == audioHeld) return;
    audioHeld = hold;
    backend->GetAudio().SetPaused(hold);
}

// Goes over the same list in separate passes, so everything from OnDrawTop lies above the whole
// tree, the GUI above that and overlays above all.
void Engine::PhaseRender() {
    Renderer& r = backend->BeginFrame();
    std::vector<Component*> comps = ActiveComponents();
    for (Component* c : comps)
        if (c->IsLive()) SafeCall(*c, "OnDraw", [&] { c->OnDraw(r); });
    for (Component* c : comps)
        if (c->IsLive()) SafeCall(*c, "OnDrawTop", [&] { c->OnDrawTop(r); });
    for (Component* c : comps)
        if (c->IsLive()) SafeCall(*c, "OnGui", [&] { c->OnGui(r); });
    for (Overlay* ov : overlays)
        if (ov->Visible()) ov->Draw(r);
}

// Components go before objects. Hooks may schedule more, which a further round handles; after 16
// rounds the rest waits for the next frame.
void Engine::PhaseDestroy() {
    for (int rounds = 0; rounds < 16 && (!destroyQueue.empty() || !componentDestroyQueue.empty()); ++rounds) {
        std::vector<Handle<Component>> comps;
        comps.swap(componentDestroyQueue);
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c) continue;
            if (c->enabledHookOn) {
                c->enabledHookOn = false;
                SafeCall(*c, "OnDisabled", [&] { c->OnDisabled(); });
            }
            StopRoutinesOf(*c);
            if (c->created) SafeCall(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
            GameObject* o = c->object;
            auto& list = o->components;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == c) {
                    // Moved out first, so the component's destructor runs after the list has
                    // closed the gap.
                    std::unique_ptr<Component> dead = std::move(*it);
                    list.erase(it);
                    break;
                }
            }
        }
        std::vector<Handle<GameObject>> objs;
        objs.swap(destroyQueue);
        for (auto& h : objs)
            if (GameObject* o = h.Get()) DestroyNow(*o);
    }
}

// Runs one frame in a fixed order. Deterministic runs use the same duration each time; others
// measure it and cap it, so with a maximum of 0.1 a stall of two seconds moves the game on by 0.1.
void Engine::Frame() {
    const std::int64_t start = NowNs();
    if (options.deterministic || frameCount == 0 || lastFrameStartNs == 0) {
        deltaTime = 1.0 / targetFps;
    } else {
        deltaTime = std::clamp(static_cast<double>(start - lastFrameStartNs) / 1e9, 0.0, options.maxFrameSeconds);
    }
    lastFrameStartNs = start;
    ++frameCount;
    timeSinceStart += deltaTime;

    MainQueue().Drain();
    PhaseInput();
    if (input.pauseChanged) {
        // A paused frame returns before PhaseAnimate, which otherwise does this, so the sound is
        // held here.
        HoldAudio();
        if (input.paused) {
            framesPaused = 0;
            Log::Info("Paused: nothing is drawn until the game resumes (" + std::to_string(drawnFrames) + " frames drawn)");
        } else {
            Log::Info("Resumed after " + std::to_string(framesPaused) + " frames paused (" + std::to_string(drawnFrames) +
                      " frames drawn)");
        }
    }
    if (input.paused) {
        // Minimised or in the background: nothing steps, animates or is drawn, and the game's clock stands
        // still, so it resumes where it was. Input still comes (the resume itself), and a script still runs.
        ++framesPaused;
        // Takes back what was added above, so paused frames leave the clock unchanged.
        timeSinceStart -= deltaTime;
        if (endOfFrameHook) endOfFrameHook();
        MainQueue().Drain();
        return;
    }
    PhaseFirstEnabled();
    PhaseStep();
    PhaseRoutines(WaitKind::Seconds);
    PhaseAnimate();
    PhaseRender();
    // Stays set through the hook, so a wait for the end of the frame begun there also lasts until
    // the next frame.
    inEndOfFramePhase = true;
    PhaseRoutines(WaitKind::EndOfFrame);
    if (endOfFrameHook) endOfFrameHook();
    inEndOfFramePhase = false;
    backend->Present();
    ++drawnFrames;
    PhaseDestroy();
    // After the present, in the frame's slack: pictures decoded ahead become textures now, not in the frame
    // that first shows them. They fill the frame up to one and a half of its usual length (1 to 6 ms), so
    // that no frame with uploads stands out on any machine: a fast one spreads them over a few more frames,
    // and a frame that was dear already (a scene's first) makes none. Frames come back to their usual
    // length, so the uploads always go on.
    const double drawnSeconds = static_cast<double>(NowNs() - start) / 1e9;
    // A running average that starts at the first drawn frame. With a usual 4 ms, a 4 ms frame
    // leaves 6 - 4 = 2 ms for uploads; a 14 ms frame raises the average to 5 and, at 7.5 - 14,
    // leaves none.
    usualFrameSeconds = usualFrameSeconds <= 0 ? drawnSeconds : 0.9 * usualFrameSeconds + 0.1 * drawnSeconds;
    const double left = 1.5 * usualFrameSeconds - drawnSeconds;
    picturesWaiting = GetResources().UploadAhead(
        left <= 0 ? 0.0 : std::clamp(left, MinUploadSecondsPerFrame, UploadSecondsPerFrame));
    scenes->Update();
}

// A negative maxFrames runs until quit. Quit is looked at between frames, so the frame that
// receives it is still completed; paused frames count too.
std::uint64_t Engine::Run(std::int64_t maxFrames) {
    std::uint64_t ran = 0;
    while (!quitRequested && (maxFrames < 0 || static_cast<std::int64_t>(ran) < maxFrames)) {
        const std::int64_t start = NowNs();
        Frame();
        ++ran;
        if (!options.pace && input.paused) {
            // Unpaced runs (headless tests) wait too while paused rather than spin for the resume.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else if (options.pace) {
            // Paused, the loop only looks for the resume, ten times a second.
            const std::int64_t budget = input.paused ? 100'000'000 : static_cast<std::int64_t>(1e9 / targetFps);
            const std::int64_t spent = NowNs() - start;
            // Sleeps off what the frame left over: at 60 frames a second, 5 ms of work leaves
            // about 11.7 ms. A frame over its budget is followed at once by the next.
            if (spent < budget) std::this_thread::sleep_for(std::chrono::nanoseconds(budget - spent));
        }
    }
    return ran;
}

void Engine::NotifyQuit() {
    // Set before the hooks run, so a repeated call, even from inside OnQuit, does nothing.
    if (quitNotified) return;
    quitNotified = true;
    for (Component* c : ActiveComponents()) SafeCall(*c, "OnQuit", [&] { c->OnQuit(); });
}

}  // namespace rt
