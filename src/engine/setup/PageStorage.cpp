#include "engine/setup/PageStorage.h"

#include "engine/device/PrefStore.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace eng {

#if defined(__EMSCRIPTEN__)

namespace {

// IndexedDB's copy of a few small files takes tens of milliseconds; a busy
// phone, or a page drawing only 15 frames a second, can take several times
// that.
constexpr double kCopySeconds = 0.4;
PrefStore* linked = nullptr;  // the store the page reports to

}  // namespace

// Called by the page (web/page.js) with its storage's state.
extern "C" EMSCRIPTEN_KEEPALIVE void curbside_storage_state(const char* name) {
  if (linked) linked->SetKeeping(name);
}

// Called by the page when it is hidden or left: no frame may come to save
// what the store still holds, so it is written (and so copied) now.
extern "C" EMSCRIPTEN_KEEPALIVE void curbside_storage_flush() {
  if (linked) linked->Flush();
}

PageStorage::PageStorage(PrefStore& prefs) {
  if (!EM_ASM_INT(return Module.saveStorage ? 1 : 0)) return;  // no page: node's own file system
  linked = &prefs;
  prefs.SetCommitHook([] { EM_ASM(Module.saveStorage();); }, kCopySeconds);
  EM_ASM(Module.storageLinked(););  // the page tells the state it already knows
}

PageStorage::~PageStorage() { linked = nullptr; }

#else

PageStorage::PageStorage(PrefStore&) {}

PageStorage::~PageStorage() = default;

#endif

}  // namespace eng
