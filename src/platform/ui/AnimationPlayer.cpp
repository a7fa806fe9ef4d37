/*
 * Plays keyframe clips, read from JSON content files, on a game object and the objects below it. A
 * state name leads to a clip name, and ClipOf loads that clip on first need and keeps the result.
 * Play starts a state at time 0, OnAnimate moves the time on, and both hand the step to Apply,
 * which fires the events passed over and then writes the sampled pose into the objects' animated
 * values. Events can call back into the player, so a generation counter, raised by Play, tells a
 * running Apply that its state has been replaced. The touched list records what was written, so
 * that Play can put it back to neutral before the next state.
 */
#include "platform/ui/AnimationPlayer.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"

namespace rt {
namespace {

// The values index PropertyNames, so both must keep the same order; PropertyCount stays last
// because LoadClip uses it as the loop bound.
enum Property { Position, Rotation, Scale, Alpha, Active, PropertyCount };
const char* const PropertyNames[] = {"position", "rotation", "scale", "alpha", "active"};

// Event targets: relative to the player's object first, then scene paths and names.
class ClipContext : public LoadContext {
public:
    explicit ClipContext(GameObject& owner) : owner(owner) {}
    // An empty path means the player's own object, as an empty track path does in Apply.
    GameObject* ResolveObject(const std::string& path) override {
        if (path.empty()) return &owner;
        if (GameObject* o = owner.FindPath(path)) return o;
        return owner.GetEngine().Find(path);
    }
    Resources& GetResources() override { return owner.GetEngine().GetResources(); }

private:
    GameObject& owner;
};

// Reports each broken clip file once per process, not once per player.
void LogClipProblemOnce(const std::string& file, const std::string& problem) {
    // The message is part of the key, so one file can still report several different problems,
    // each a single time.
    static std::set<std::string> reported;
    if (reported.insert(file + problem).second) Log::Info("animation clip \"" + file + "\": " + problem);
}

}  // namespace

// One parsed clip file. LoadClip fills it and leaves each track's keys sorted by time, which
// Sample relies on.
struct AnimationPlayer::Clip {
    struct Key {
        float time = 0;
        // Position and scale use both numbers as x and y; rotation, alpha and active read only the
        // first. A key written as a lone number leaves the second at 0.
        std::array<float, 2> value{};
    };
    struct Track {
        std::string path;
        int property = Position;
        std::vector<Key> keys;
    };
    struct Event {
        float time = 0;
        EventBindings bindings;
    };
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    // The track's value at a time: held flat before the first key and after the last, linear in
    // between. With keys 10 at time 0 and 20 at time 2, time 0.5 gives f = 0.25 and the value
    // 12.5. A track without keys gives zeros.
    std::array<float, 2> Sample(const Track& t, float at) const {
        if (t.keys.empty()) return {};
        if (at <= t.keys.front().time) return t.keys.front().value;
        if (at >= t.keys.back().time) return t.keys.back().value;
        for (std::size_t i = 1; i < t.keys.size(); ++i) {
            const Key& b = t.keys[i];
            if (at > b.time) continue;
            const Key& a = t.keys[i - 1];
            // On or off cannot be blended, so Active holds the earlier key's value. The time test
            // keeps the division below from a zero span.
            if (t.property == Active || b.time <= a.time) return a.value;
            const float f = (at - a.time) / (b.time - a.time);
            return {a.value[0] + (b.value[0] - a.value[0]) * f, a.value[1] + (b.value[1] - a.value[1]) * f};
        }
        return t.keys.back().value;
    }
};

namespace {

// Returns null only when the file is missing or is not a JSON object. A bad track, key or event is
// logged and left out, and the rest of the clip still loads.
std::shared_ptr<AnimationPlayer::Clip> LoadClip(const std::string& name, GameObject& owner) {
    const std::string file = "anim/" + name + ".json";
    auto text = owner.GetEngine().Scenes().ReadContentFile(file);
    if (!text) {
        LogClipProblemOnce(file, "not found");
        return nullptr;
    }
    std::string error;
    auto v = ParseValue(*text, &error);
    if (!v || !v->IsObject()) {
        LogClipProblemOnce(file, "cannot parse: " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationPlayer::Clip>();
    clip->name = name;
    // Without a length the clip still loads with length 0, and a negative one is raised to 0.
    if (const Value* l = v->Find("length"); l && l->ToFloat()) clip->length = std::max(0.f, *l->ToFloat());
    else LogClipProblemOnce(file, "no \"length\" number");
    if (const Value* l = v->Find("loop"); l && l->IsBool()) clip->loop = l->AsBool();
    if (const Value* tracks = v->Find("tracks"); tracks && tracks->IsArray()) {
        for (const Value& t : tracks->Items()) {
            AnimationPlayer::Clip::Track track;
            const Value* prop = t.Find("property");
            const Value* keys = t.Find("keys");
            if (const Value* p = t.Find("path"); p && p->IsString()) track.path = p->AsString();
            int index = -1;
            for (int i = 0; i < PropertyCount; ++i)
                if (prop && prop->IsString() && prop->AsString() == PropertyNames[i]) index = i;
            if (index < 0 || !keys || !keys->IsArray()) {
                LogClipProblemOnce(file, "a track needs a known \"property\" and \"keys\"");
                continue;
            }
            track.property = index;
            for (const Value& k : keys->Items()) {
                // The size is tested before the first item is read, so a short array never gets
                // indexed.
                if (!k.IsArray() || k.Items().size() != 2 || !k.Items()[0].ToFloat()) {
                    LogClipProblemOnce(file, "a key is [time, value]");
                    continue;
                }
                AnimationPlayer::Clip::Key key;
                key.time = *k.Items()[0].ToFloat();
                const Value& val = k.Items()[1];
                if (val.ToFloat()) key.value = {*val.ToFloat(), 0};
                else if (val.IsBool()) key.value = {val.AsBool() ? 1.f : 0.f, 0};
                else if (val.IsArray() && val.Items().size() == 2 && val.Items()[0].ToFloat() && val.Items()[1].ToFloat())
                    key.value = {*val.Items()[0].ToFloat(), *val.Items()[1].ToFloat()};
                else {
                    LogClipProblemOnce(file, "a key value is a number, true/false or [x, y]");
                    continue;
                }
                track.keys.push_back(key);
            }
            // Sample needs ascending times. The sort is stable, so two keys at the same time keep
            // their file order and make a jump: the first ends the span before it, the second
            // starts the span after it.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            clip->tracks.push_back(std::move(track));
        }
    }
    if (const Value* events = v->Find("events"); events && events->IsArray()) {
        ClipContext ctx(owner);
        for (const Value& e : events->Items()) {
            const Value* t = e.IsObject() ? e.Find("time") : nullptr;
            if (!t || !t->ToFloat()) {
                LogClipProblemOnce(file, "an event needs a \"time\"");
                continue;
            }
            AnimationPlayer::Clip::Event ev;
            ev.time = *t->ToFloat();
            std::string err;
            // The event object itself carries the binding fields, so it is wrapped in a
            // one-element array, the form the bindings codec is given.
            if (!FieldCodec<EventBindings>::Set(ev.bindings, Value::Array({e}), ctx, err))
                LogClipProblemOnce(file, "event at " + std::to_string(ev.time) + ": " + err);
            clip->events.push_back(std::move(ev));
        }
    }
    return clip;
}

}  // namespace

AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

bool AnimationPlayer::HasState(const std::string& state) const {
    return std::any_of(states.begin(), states.end(), [&](const StateEntry& s) { return s.name == state; });
}

// A known name keeps its place in the list and only changes its clip, so the first state, which
// OnFirstEnabled falls back on, stays first. Changing the playing state's clip takes effect at the
// next ClipOf lookup, without resetting the time.
void AnimationPlayer::SetState(const std::string& name, const std::string& clip) {
    for (auto& s : states)
        if (s.name == name) {
            s.clip = clip;
            return;
        }
    states.push_back({name, clip});
}

// Null for an unknown state or a clip that could not be loaded. The cache goes by clip name, so
// states naming the same clip share it.
const AnimationPlayer::Clip* AnimationPlayer::ClipOf(const std::string& state) const {
    auto s = std::find_if(states.begin(), states.end(), [&](const StateEntry& e) { return e.name == state; });
    if (s == states.end()) return nullptr;
    for (const auto& [name, clip] : clips)
        if (name == s->clip) return clip.get();
    auto loaded = LoadClip(s->clip, Object());
    // A failed load is stored too, as null; otherwise OnAnimate would read the broken file again
    // every frame.
    clips.emplace_back(s->clip, loaded);
    return loaded.get();
}

// Playing the current state again restarts it. An unknown name is logged and leaves whatever is
// playing untouched.
void AnimationPlayer::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Info("animation state \"" + state + "\" not found on " + Object().Path());
        return;
    }
    ResetTouched();
    current = state;
    time = 0;
    ++generation;
    // Shows the first frame at once. Starting from -1 lets events at time 0 fire, since the lower
    // end of the range is excluded.
    Apply(-1, 0);
}

// There is a single layer, 0; any other gives an empty list, as does having no state or no loaded
// clip.
std::vector<AnimationPlayer::ClipInfo> AnimationPlayer::CurrentClips(int layer) const {
    if (layer != 0 || current.empty()) return {};
    const Clip* c = ClipOf(current);
    if (!c) return {};
    return {{c->name, c->length, c->loop}};
}

// Never true for a looping clip, nor without a state or a loaded clip. OnAnimate clamps the time
// to the length, so the end is met exactly.
bool AnimationPlayer::Finished() const {
    const Clip* c = current.empty() ? nullptr : ClipOf(current);
    return c && !c->loop && time >= c->length;
}

// Neutral is zero offset and rotation, scale 1 and alpha 1. Active has no neutral value here, so
// such an object stays as the clip left it. Objects that are gone are skipped through their
// handles.
void AnimationPlayer::ResetTouched() {
    for (auto& [h, property] : touched) {
        GameObject* o = h.Get();
        if (!o) continue;
        auto& a = o->Animated();
        if (property == Position) a.position = {};
        else if (property == Rotation) a.rotation = 0;
        else if (property == Scale) a.scale = {1, 1};
        else if (property == Alpha) a.alpha = 1;
    }
    touched.clear();
}

// Fires the events of the step, then poses the tracks at its end time only. The caller must
// already have set current and time, because an event may call Play and change both.
void AnimationPlayer::Apply(float from, float to) {
    const Clip* clip = ClipOf(current);
    if (!clip) return;
    const std::uint64_t gen = generation;
    // Events in (from, to]; a wrapped looping step passes from > to and fires both ends.
    auto fire = [&](float a, float b) {
        for (const auto& e : clip->events) {
            if (e.time > a && e.time <= b) {
                e.bindings.Invoke();
                // The handler may have started another state, whose first frame is already
                // applied, or ended this player. Going on would fire old events or write the old
                // pose over the new one.
                if (gen != generation || !IsLive()) return false;
            }
        }
        return true;
    };
    // For a clip of length 2, a step from 1.9 to 0.1 fires events in (1.9, 2] and then in (-1,
    // 0.1], which takes in those at time 0.
    if (from > to) {
        if (!fire(from, clip->length) || !fire(-1, to)) return;
    } else if (!fire(from, to)) {
        return;
    }
    for (const auto& track : clip->tracks) {
        // Looked up on every step, so a missing object only skips its track and is picked up once
        // it exists.
        GameObject* o = track.path.empty() ? &Object() : Object().FindPath(track.path);
        if (!o) continue;
        const auto v = clip->Sample(track, to);
        auto& a = o->Animated();
        switch (track.property) {
            case Position: a.position = {v[0], v[1]}; break;
            case Rotation: a.rotation = v[0]; break;
            case Scale: a.scale = {v[0], v[1]}; break;
            case Alpha: a.alpha = v[0]; break;
            case Active:
                if (o->ActiveSelf() != (v[0] >= 0.5f)) o->SetActive(v[0] >= 0.5f);
                break;
            default: break;
        }
        const Handle<GameObject> h(o);
        // Each object and property pair is listed once, however many frames write it.
        if (std::none_of(touched.begin(), touched.end(),
                         [&](const auto& t) { return t.first == h && t.second == track.property; }))
            touched.emplace_back(h, track.property);
        // SetActive above can also lead to a Play; the remaining tracks then belong to a state
        // that is over.
        if (gen != generation) return;
    }
}

void AnimationPlayer::OnCreated() {}

// A state already started by a Play call before this point is kept rather than replaced by the
// default.
void AnimationPlayer::OnFirstEnabled() {
    if (!playOnStart || !current.empty() || states.empty()) return;
    Play(defaultState.empty() ? states.front().name : defaultState);
}

void AnimationPlayer::OnAnimate(float dt) {
    if (current.empty()) return;
    const Clip* clip = ClipOf(current);
    if (!clip) return;
    const float from = time;
    time += dt;
    // The overshoot carries into the next round: length 2, time 1.9 and dt 0.2 give 2.1, then 0.1,
    // so Apply sees from greater than to and treats the step as wrapped.
    if (clip->loop && clip->length > 0) {
        while (time >= clip->length) time -= clip->length;
    } else {
        time = std::min(time, clip->length);
        // Tests the time before the step, so the step that reaches the end is still applied and
        // fires events at the very end; later steps stop here and do not fire them again.
        if (from >= clip->length) return;  // ended: holds its last frame
    }
    Apply(from, time);
}

void AnimationPlayer::Register() {
    Registry::Global()
        .Register<AnimationPlayer>("AnimationPlayer")
        .CustomField("states",
                     [](AnimationPlayer& p, const Value& v, LoadContext&, std::string& err) {
                         if (!v.IsArray()) {
                             err = "expected an array of {\"name\", \"clip\"}, got " + v.Describe();
                             return false;
                         }
                         // A bad entry makes the field report failure, but the good entries around
                         // it are still added.
                         bool ok = true;
                         for (const Value& s : v.Items()) {
                             const Value* n = s.Find("name");
                             const Value* c = s.Find("clip");
                             if (!n || !n->IsString() || !c || !c->IsString()) {
                                 err = "every state needs \"name\" and \"clip\" strings";
                                 ok = false;
                                 continue;
                             }
                             p.SetState(n->AsString(), c->AsString());
                         }
                         return ok;
                     })
        .Field("defaultState", &AnimationPlayer::defaultState)
        .Field("playOnStart", &AnimationPlayer::playOnStart)
        .Op("Play", &AnimationPlayer::Play);
}

}  // namespace rt
