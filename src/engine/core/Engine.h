#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppLifecycle.h"
#include "engine/core/Assets.h"
#include "engine/core/ContactRegistry.h"
#include "engine/device/Device.h"
#include "engine/core/Input.h"
#include "engine/core/NameIndex.h"
#include "engine/device/Log.h"
#include "engine/core/Object.h"
#include "engine/device/PrefStore.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StringTable.h"
#include "engine/core/Time.h"

namespace eng {

class AndroidHost;
class AudioOutput;
class FileWriter;
class HostOverlay;

// A part of the simulation stepped by the frame loop (physics, navigation,
// animation). Systems are added by the program, not by the engine core.
class System {
 public:
  virtual ~System() = default;
  virtual void BeforeUpdate(Engine&, float /*dt*/) {}  // before the behaviours' per-frame steps
  virtual void AfterUpdate(Engine&, float /*dt*/) {}   // after them and the scheduler
  virtual void ObjectHidden(Engine&, Object&) {}       // shown -> hidden, or destroyed
  virtual void ObjectPlaced(Engine&, Object&) {}       // moved by Engine::Place
};

// The services a running game reaches: the device, storage and the host.
struct Services {
  Log* log = nullptr;
  PrefStore* prefs = nullptr;
  DateSource* date = nullptr;
  RandomSource* random = nullptr;
  StorePages* storePages = nullptr;
  AppControl* app = nullptr;
  AndroidHost* android = nullptr;  // absent: every host call is skipped
  AudioOutput* audio = nullptr;    // absent: sound is off
  FileWriter* files = nullptr;     // absent: the engine writes files at once itself
  ScreenSize screen;
  std::string dataDir;  // the persistent data folder, ending in "/"
};

// The engine: the object tree, the frame loop, scenes and time.
class Engine {
 public:
  Engine(Services services, Assets assets);
  ~Engine();
  Engine(const Engine&) = delete;

  // Services.
  Log& log() { return *services_.log; }
  PrefStore& prefs() { return *services_.prefs; }
  DateSource& date() { return *services_.date; }
  RandomSource& random() { return *services_.random; }
  StorePages& storePages() { return *services_.storePages; }
  AppControl& app() { return *services_.app; }
  AndroidHost* android() { return services_.android; }
  AudioOutput* audio() { return services_.audio; }
  FileWriter& files() { return services_.files ? *services_.files : *ownFiles_; }
  ScreenSize& screen() { return services_.screen; }
  // What the host shows over the game (null: nothing); the front end draws
  // it and gives it the presses while it shows.
  HostOverlay* overlay() const { return overlay_; }
  void SetOverlay(HostOverlay* overlay) { overlay_ = overlay; }
  const std::string& dataDir() const { return services_.dataDir; }
  Assets& assets() { return assets_; }
  // The texts a player reads (assets/text/strings/), read at first use, in
  // the language the preference "setting_language" names (the table's first
  // when absent or unknown). A change of that preference re-words every
  // behaviour (Behaviour::Localize) at the start of the next frame.
  const StringTable& strings();
  Input& input() { return input_; }
  const Time& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  // The global sound volume, 0..1; kept here so that it holds without a sound
  // device too, and passed on to the device when there is one.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  void AddSystem(std::unique_ptr<System> system);
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Objects.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Copies the prefab under `parent` (a scene root when null); the copy is
  // named "<prefab>(Clone)". Returns null, with a log line, when the prefab
  // cannot be loaded.
  Object* Instantiate(std::string_view prefab, Object* parent);
  void Destroy(Object& object);  // takes effect at the end of the frame
  void DontDestroyOnLoad(Object& object);
  const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
  // Goes up whenever a world object (one without a screen rectangle) joins
  // or leaves the tree, is shown or hidden or is given a behaviour: what
  // keeps facts about the world's objects can tell whether they still hold.
  uint64_t treeVersion() const { return treeVersion_; }

  // Lookups. Find and FindWithTag see shown objects only. Find by name gives
  // the first shown object of that name in tree order, at the cost of the
  // objects so named rather than of the whole tree.
  Object* Find(std::string_view nameOrPath) const;
  Object* FindWithTag(std::string_view tag) const;
  Object* FindWithClass(std::string_view className) const;
  Object* Root(std::string_view name) const;  // first root of that name, shown or not
  void ForEachObject(const std::function<void(Object&)>& fn) const;  // tree order

  // Scenes. LoadScene takes effect at the end of the frame; LoadSceneNow at
  // once (the first scene). When LoadScene's file is refused, the scene that
  // asked is loaded anew (so a full loading bar does not ask every frame),
  // the message is logged once and kept in refusedScene().
  void LoadScene(std::string name);
  bool LoadSceneNow(const std::string& name, std::string* error);
  const std::string& sceneName() const { return sceneName_; }
  // The loader's message for the last refused LoadScene ("" when none), and
  // the unscaled time it came.
  const std::string& refusedScene() const { return refusedScene_; }
  double refusedAt() const { return refusedAt_; }

  // Messages from the host, delivered to an object by name between frames.
  void PostMessage(std::string objectName, std::string op, std::optional<std::string> arg);

  // Trigger contacts, from the physics or the driver: both objects' behaviours hear of it.
  void BeginContact(Object& a, Object& b);
  void EndContact(Object& a, Object& b);

  // Moves an object to a world position, telling the systems (bodies and
  // agents follow it).
  void Place(Object& o, const glm::vec3& world);

  // The app is ending: every live behaviour hears OnApplicationQuit, then the
  // preference store and queued file writes are flushed. Called once by the
  // program before it exits.
  void Shutdown();
  // The app goes to the background (true) or comes back (false): the
  // behaviours hear OnApplicationPause, going saves the preferences at once,
  // and the sound device pauses while away.
  void SetBackground(bool background);
  // The window's events; minimised, hidden (or out of focus, when that
  // pauses) the app is in the background and the program runs no frames, so
  // the game's clock stands still until it is shown again.
  void HandleWindowEvent(WindowEvent event);
  void SetPauseOnFocusLoss(bool on);
  bool suspended() const { return lifecycle_.suspended(); }

  // One frame of `dt` real seconds.
  void Frame(float dt);
  // Called by the tree when objects are attached, shown or hidden.
  void ObjectShown(Object& o);
  void ObjectHidden(Object& o);
  Scheduler& scheduler() { return scheduler_; }

 private:
  friend class Object;
  friend class SceneLoader;
  void Attach(std::shared_ptr<Object> root);
  void Forget(Behaviour& b);
  void Awaken(Object& o);
  void RunStarts();
  void RunUpdates();
  void DeliverMessages();
  void FinishFrame();
  void DestroyNow(Object& o);
  void TreeChanged(const Object& o);
  void SwitchScene(const std::string& name, std::vector<std::shared_ptr<Object>> loaded);
  void Refuse(const std::string& error);
  void FollowLanguage();

  Services services_;
  HostOverlay* overlay_ = nullptr;
  std::unique_ptr<FileWriter> ownFiles_;  // when the program gives no writer
  Assets assets_;
  std::unique_ptr<StringTable> strings_;
  Input input_;
  Time time_;
  float volume_ = 1;
  AppLifecycle lifecycle_;
  Scheduler scheduler_;
  ContactRegistry contacts_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::shared_ptr<Object>> roots_;
  NameIndex names_;  // every object of the tree
  uint64_t treeVersion_ = 0;
  // Awakened behaviours in creation order, and those awaiting set-up. Raw
  // pointers: a behaviour leaves both lists before it is freed.
  std::vector<Behaviour*> live_;
  std::vector<Behaviour*> updating_;  // those of live_ whose class has an Update, in the same order
  std::vector<Behaviour*> starts_;
  std::vector<std::shared_ptr<Object>> doomed_;
  std::optional<std::string> pendingScene_;
  std::string sceneName_;
  std::string refusedScene_;
  double refusedAt_ = 0;
  struct Message {
    std::string object, op;
    std::optional<std::string> arg;
  };
  std::deque<Message> messages_;
};

}  // namespace eng
