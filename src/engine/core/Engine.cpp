/*
 * Runs the object tree: each Frame moves the clocks, delivers host messages, runs set-up and
 * per-frame steps, then carries out the destructions and scene change asked for meanwhile. Shown
 * objects come through ObjectShown to Awaken, which queues their behaviours for RunStarts and
 * RunUpdates. Destroy and LoadScene just leave a note that FinishFrame acts on, so hooks can call
 * them while lists are being walked. DestroyNow does the real removal, ending contacts and
 * routines before OnDestroy. The behaviour lists hold raw pointers, which Forget takes out before
 * the behaviour is freed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/device/FileWriter.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/AudioOutput.h"
#include "engine/device/DeviceSettings.h"

namespace eng {

// The initialisers read services_, not the moved-from parameter, so services_ must stay declared
// before ownFiles_.
Engine::Engine(Services services, Assets assets)
    : services_(std::move(services)),
      ownFiles_(services_.files ? nullptr : std::make_unique<FileWriter>(false)),
      assets_(std::move(assets)) {}

Engine::~Engine() {
  // Tear the tree down without running game hooks: the process is ending.
  names_.Clear();
  for (auto& r : roots_) r->attached_ = false;
  roots_.clear();
}

void Engine::AddSystem(std::unique_ptr<System> system) { systems_.push_back(std::move(system)); }

Object& Engine::CreateObject(std::string name, Object* parent) {
  auto o = std::make_shared<Object>(*this, std::move(name));
  if (parent) {
    o->SetParent(parent);
  } else {
    Attach(o);
  }
  return *o;
}

void Engine::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (audio()) audio()->SetVolume(volume_);
}

static const std::string kLanguageKey = DeviceSettings::kLanguage;

const StringTable& Engine::strings() {
  if (!strings_) {
    strings_ = std::make_unique<StringTable>();
    strings_->LoadFolder(assets_.root() + "/text/strings", log());
    if (services_.prefs) strings_->SetLanguage(services_.prefs->GetString(kLanguageKey));
  }
  return *strings_;
}

void Engine::FollowLanguage() {
  if (!services_.prefs) return;
  std::string want = services_.prefs->GetString(kLanguageKey);
  // Called for its side effect: it loads the table if nothing has yet, so strings_ can be used
  // directly below. An empty preference then means the table's first language.
  strings();
  if (want.empty()) want = strings_->languages().front();
  if (want == strings_->language() || !strings_->SetLanguage(want)) return;
  ForEachObject([&](Object& o) {
    for (auto& b : o.behaviours()) b->Localize(*strings_);
  });
}

void Engine::Attach(std::shared_ptr<Object> root) { root->SetParent(nullptr); }

Object* Engine::Instantiate(std::string_view prefab, Object* parent) {
  std::string error;
  std::shared_ptr<Object> copy = SceneLoader(*this).BuildPrefab(prefab, &error);
  if (!copy) {
    log().Error(error);
    return nullptr;
  }
  // The copy is named before it joins the tree, so hooks that run on joining already see the
  // "(Clone)" name.
  copy->SetName(std::string(prefab) + "(Clone)");
  if (parent) {
    copy->SetParent(parent);
  } else {
    Attach(copy);
  }
  return copy.get();
}

void Engine::Destroy(Object& object) {
  // DestroyNow sets the same flag, so a Destroy called from the hooks of an object being torn down
  // queues nothing. The queued shared pointer keeps the object alive until the end of the frame.
  if (object.destroyed_) return;
  object.destroyed_ = true;
  doomed_.push_back(object.shared_from_this());
}

void Engine::DontDestroyOnLoad(Object& object) {
  // SwitchScene looks at the flag on roots alone, so it goes on the topmost parent and the whole
  // tree under it survives.
  Object* root = &object;
  while (root->parent()) root = root->parent();
  root->surviveLoads = true;
}

void Engine::ForEachObject(const std::function<void(Object&)>& fn) const {
  std::function<void(Object&)> walk = [&](Object& o) {
    fn(o);
    for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
  };
  for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

// Depth first, an object before its children. A hidden object is passed over together with
// everything below it.
static Object* FirstShown(const std::vector<std::shared_ptr<Object>>& list, const std::function<bool(Object&)>& match) {
  for (auto& o : list) {
    if (!o->shown()) continue;
    if (match(*o)) return o.get();
    if (Object* found = FirstShown(o->children(), match)) return found;
  }
  return nullptr;
}

// By name: the one shown object of that name needs no walk; only when
// several are shown does tree order have to pick between them.
Object* Engine::Find(std::string_view nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    Object* only = nullptr;
    for (Object* o : names_.Named(nameOrPath)) {
      if (!o->shown()) continue;
      if (only) return FirstShown(roots_, [&](Object& x) { return x.name() == nameOrPath; });
      only = o;
    }
    return only;
  }
  Object* root = nullptr;
  // For "A/B/C" the first shown root named "A" is taken and "B/C" is looked up below it. A later
  // root of the same name is not tried.
  for (auto& r : roots_)
    if (r->shown() && r->name() == nameOrPath.substr(0, slash)) {
      root = r.get();
      break;
    }
  Object* o = root ? root->FindChild(nameOrPath.substr(slash + 1)) : nullptr;
  return o && o->shown() ? o : nullptr;
}

Object* Engine::FindWithTag(std::string_view tag) const {
  return FirstShown(roots_, [&](Object& o) { return o.tag == tag; });
}

Object* Engine::FindWithClass(std::string_view className) const {
  return FirstShown(roots_, [&](Object& o) { return o.GetByClass(className) != nullptr; });
}

Object* Engine::Root(std::string_view name) const {
  for (auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

void Engine::LoadScene(std::string name) { pendingScene_ = std::move(name); }

bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
  std::vector<std::shared_ptr<Object>> loaded;
  std::string why;
  // The new scene is built in full before the old one is touched, so a failed load leaves the
  // running scene as it was.
  if (!SceneLoader(*this).BuildScene(name, loaded, &why)) {
    log().Error(why);
    if (error) *error = why;
    return false;
  }
  SwitchScene(name, std::move(loaded));
  return true;
}

void Engine::SwitchScene(const std::string& name, std::vector<std::shared_ptr<Object>> loaded) {
  {
    // The leaving roots are collected first because DestroyNow erases from roots_, which would
    // upset a loop over it.
    std::vector<std::shared_ptr<Object>> leaving;
    for (auto& r : roots_)
      if (!r->surviveLoads) leaving.push_back(r);
    for (auto& r : leaving) DestroyNow(*r);
  }  // the old scene is freed here, so the new one's creation hooks see it gone
  sceneName_ = name;
  for (auto& r : loaded) Attach(r);
}

void Engine::PostMessage(std::string objectName, std::string op, std::optional<std::string> arg) {
  messages_.push_back({std::move(objectName), std::move(op), std::move(arg)});
}

void Engine::DeliverMessages() {
  // Messages posted by an operation during delivery join the queue and go out in this same pass,
  // in order.
  while (!messages_.empty()) {
    Message m = std::move(messages_.front());
    messages_.pop_front();
    Object* target = Find(m.object);
    int delivered = 0;
    if (target) {
      if (m.arg) delivered = target->Send(m.op, {Arg(*m.arg)});
      // A message with a text that no operation accepted is tried again without it, so an
      // operation that takes no parameters can still answer.
      if (!delivered) delivered = target->Send(m.op);
    }
    if (!delivered) log().Warning("message " + m.op + " to " + m.object + ": no object with that operation");
  }
}

static void TellEnter(Object& a, Object& b) {
  // Both lists are copied before any hook runs, so a hook may add behaviours to either object
  // without disturbing the loops.
  auto la = a.behaviours(), lb = b.behaviours();
  for (auto& x : la) x->OnTriggerEnter(b);
  for (auto& x : lb) x->OnTriggerEnter(a);
}

static void TellExit(Object& a, Object& b) {
  auto la = a.behaviours(), lb = b.behaviours();
  for (auto& x : la) x->OnTriggerExit(b);
  for (auto& x : lb) x->OnTriggerExit(a);
}

// A contact begins once: a repeated begin of a live pair is ignored, and so
// is a hidden object (it has no trigger volume). It ends once too: by
// EndContact, or when either side is hidden or destroyed (ObjectHidden).
void Engine::BeginContact(Object& a, Object& b) {
  if (&a != &b && a.shown() && b.shown() && contacts_.Begin(a, b)) TellEnter(a, b);
}

void Engine::EndContact(Object& a, Object& b) {
  if (contacts_.End(a, b)) TellExit(a, b);
}

void Engine::Place(Object& o, const glm::vec3& world) {
  o.SetWorldPosition(world);
  for (auto& s : systems_) s->ObjectPlaced(*this, o);
}

void Engine::ObjectShown(Object& o) { Awaken(o); }

void Engine::ObjectHidden(Object& o) {
  // TakeAll removes the pairs before any hook runs, so an EndContact made from a hook finds
  // nothing and each exit is told once.
  for (auto& [a, b] : contacts_.TakeAll(o))
    if (a && b) TellExit(*a, *b);
  for (auto& b : o.behaviours()) scheduler_.StopRoutines(*b);
  for (auto& s : systems_) s->ObjectHidden(*this, o);
}

void Engine::Awaken(Object& o) {
  auto list = o.behaviours();
  for (auto& b : list) {
    if (b->awoken_) continue;
    // Set before Awake runs, so hiding and showing the object from inside the hook does not queue
    // the behaviour twice.
    b->awoken_ = true;
    live_.push_back(b.get());
    if (!b->class_ || b->class_->updates) updating_.push_back(b.get());
    starts_.push_back(b.get());
    b->Awake();
  }
}

void Engine::RunStarts() {
  if (starts_.empty()) return;
  std::vector<Behaviour*> ready, waiting;
  // Behaviours of hidden or doomed objects stay queued. starts_ is replaced before any Start runs,
  // so those awoken by a Start get theirs in a later frame.
  for (Behaviour* b : starts_) (b->object().shown() && !b->object().destroyed() ? ready : waiting).push_back(b);
  starts_ = std::move(waiting);
  // Orders 5, 0, -1, 0 run as -1, 0, 0, 5; the stable sort keeps the two zeros in the order they
  // were awoken.
  std::stable_sort(ready.begin(), ready.end(),
                   [](Behaviour* a, Behaviour* b) { return a->cls().setupOrder < b->cls().setupOrder; });
  for (Behaviour* b : ready) {
    if (b->dead_) continue;
    b->started_ = true;
    b->Start();
  }
}

void Engine::RunUpdates() {
  // Walked by index because an Update may awaken behaviours and grow the list. Those are reached
  // in this loop but skipped, as they have not started.
  for (size_t i = 0; i < updating_.size(); ++i) {
    Behaviour* b = updating_[i];
    if (b->started_ && b->object_->shown()) b->Update();
  }
}

void Engine::Frame(float dt) {
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  // With dt 0.02 and a scale of 0.5, game time moves by 0.01 and unscaled time by 0.02.
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  DeliverMessages();
  FollowLanguage();
  RunStarts();
  for (auto& s : systems_) s->BeforeUpdate(*this, time_.deltaTime);
  RunUpdates();
  // At scale 0 delayed calls and routines stand still, while Update and the systems still run with
  // a delta of 0.
  if (time_.timeScale > 0) scheduler_.Run(time_.time);
  for (auto& s : systems_) s->AfterUpdate(*this, time_.deltaTime);
  FinishFrame();
  // The store saves by the wall clock, not by game time: a headless run
  // playing an hour in seconds need not sync the disk every game second.
  if (services_.prefs)
    services_.prefs->Tick(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
  input_.EndFrame();
}

void Engine::Shutdown() {
  // A copy, since a hook may awaken behaviours and change live_. The flushes come after the hooks
  // so that what they store is written too.
  auto list = live_;
  for (Behaviour* b : list)
    if (!b->dead_) b->OnApplicationQuit();
  if (services_.prefs) services_.prefs->Flush();
  files().Flush();
}

void Engine::SetBackground(bool background) {
  auto list = live_;
  for (Behaviour* b : list)
    if (!b->dead_) b->OnApplicationPause(background);
  if (background && services_.prefs) services_.prefs->Flush();
  if (services_.audio) services_.audio->Pause(background);
}

void Engine::HandleWindowEvent(WindowEvent event) {
  if (lifecycle_.Handle(event)) SetBackground(lifecycle_.suspended());
}

void Engine::SetPauseOnFocusLoss(bool on) {
  if (lifecycle_.SetPauseOnFocusLoss(on)) SetBackground(lifecycle_.suspended());
}

void Engine::Forget(Behaviour& b) {
  // Loops over a copied list check this flag, as erasing from the lists below does not reach their
  // copies.
  b.dead_ = true;
  std::erase(live_, &b);
  std::erase(updating_, &b);
  std::erase(starts_, &b);
}

void Engine::TreeChanged(const Object& o) {
  if (!o.rect) ++treeVersion_;
}

void Engine::DestroyNow(Object& o) {
  // Holds the object through its own removal, since the parent's or root list may own the last
  // other reference.
  std::shared_ptr<Object> keep = o.shared_from_this();
  o.destroyed_ = true;
  if (o.attached_) TreeChanged(o);
  // Last to first, because each attached child erases itself from this list as it goes.
  for (size_t i = o.childCount(); i-- > 0;) DestroyNow(*o.child(i));
  if (o.shown_) {
    // Cleared before the call, so exit hooks already find the object hidden. OnDestroy follows
    // below, and just for behaviours that were awoken.
    o.shown_ = false;
    ObjectHidden(o);
  }
  for (auto& b : o.behaviours_) {
    if (b->dead_) continue;
    if (b->awoken_) b->OnDestroy();
    Forget(*b);
  }
  if (o.attached_) {
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    std::erase(list, keep);
    names_.Remove(o);
  }
  o.attached_ = false;
  o.parent_ = nullptr;
}

void Engine::FinishFrame() {
  // Repeats until nothing is queued, because OnDestroy and exit hooks may call Destroy on further
  // objects.
  while (!doomed_.empty()) {
    auto batch = std::move(doomed_);
    doomed_.clear();
    for (auto& o : batch)
      if (o->attached_ || o->parent_) DestroyNow(*o);
  }
  if (pendingScene_) {
    // The request is taken out before the build, so a LoadScene made by the incoming scene's
    // creation hooks is kept for the end of the next frame.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    std::vector<std::shared_ptr<Object>> loaded;
    std::string error;
    if (SceneLoader(*this).BuildScene(name, loaded, &error)) {
      SwitchScene(name, std::move(loaded));
    } else {
      Refuse(error);
    }
  }
}

void Engine::Refuse(const std::string& error) {
  // The same message twice in a row is logged once, but the time is renewed at each refusal.
  if (error != refusedScene_) log().Error(error);
  refusedScene_ = error;
  refusedAt_ = time_.unscaledTime;
  std::vector<std::shared_ptr<Object>> again;
  // With no scene yet, or when this build fails too, the tree stays as it is. SwitchScene here
  // receives sceneName_ itself by reference, so its assignment leaves the name unchanged.
  if (!sceneName_.empty() && SceneLoader(*this).BuildScene(sceneName_, again, nullptr))
    SwitchScene(sceneName_, std::move(again));
}

}  // namespace eng
