/*
 * Chooses at most one notice after each update and makes, switches or destroys the notice object
 * to match. The choice runs in order of precedence: a recently refused scene hides a read-only
 * store, which hides refused keeping, which hides failed or full saving. An empty choice removes
 * the object.
 */
#include "engine/ui/SystemNotices.h"

#include <filesystem>

namespace eng {

namespace {

constexpr const char* kPrefab = "SystemNotice";
constexpr std::string_view kNotices[] = {"saving", "readonly", "unkept", "scene"};
constexpr double kSceneNoticeSeconds = 5;

}  // namespace

void SystemNotices::AfterUpdate(Engine& engine, float) {
  std::string_view which;
  const bool refused = !engine.refusedScene().empty();
  if (refused && engine.time().unscaledTime - engine.refusedAt() < kSceneNoticeSeconds) {
    which = "scene";
  } else if (engine.prefs().readOnly()) {
    which = "readonly";
  } else if (engine.prefs().keeping() == PrefStore::Keeping::kRefused) {
    which = "unkept";
  } else if (engine.prefs().failing() || engine.prefs().keeping() == PrefStore::Keeping::kFull) {
    which = "saving";
  }
  Show(engine, which);
}

void SystemNotices::Show(Engine& engine, std::string_view which) {
  Object* notice = notice_.get();
  if (which.empty()) {
    if (notice) engine.Destroy(*notice);
    return;
  }
  if (!notice) {
    // Once the prefab proved missing or refused, no further attempt is made, which spares a file
    // check every frame.
    if (unavailable_) return;
    // With an error code, exists() reports a file system error as false instead of throwing.
    std::error_code ec;
    // A refused prefab is logged by Instantiate once, not every frame.
    notice = std::filesystem::exists(engine.assets().PrefabPath(kPrefab), ec) ? engine.Instantiate(kPrefab, nullptr)
                                                                              : nullptr;
    unavailable_ = !notice;
    if (!notice) return;
    notice->SetName(kPrefab);
    engine.DontDestroyOnLoad(*notice);
    notice_ = notice->ref();
  }
  // Every name is visited, so the text shown before is switched off; a missing child is skipped.
  for (std::string_view name : kNotices)
    if (Object* text = notice->FindChild("box/" + std::string(name))) text->SetActive(name == which);
}

}  // namespace eng
