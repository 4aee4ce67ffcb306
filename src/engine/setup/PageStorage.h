#pragma once

namespace eng {

class PrefStore;

// The saves' folder as a browser page keeps it. The page's files live in
// memory and are copied to IndexedDB: here every write of the preference
// store asks the page for that copy at once (the store saves 0.4 s early to
// leave it the time), and the page reports back by name
// whether its storage keeps them ("kept", "refused", "full"). When the page
// is hidden or left it has the store write what it holds at once, as no
// frame may come to do it. On the desktop and under node the folder is the
// disk and this does nothing.
class PageStorage {
 public:
  explicit PageStorage(PrefStore& prefs);
  ~PageStorage();
  PageStorage(const PageStorage&) = delete;
  PageStorage& operator=(const PageStorage&) = delete;
};

}  // namespace eng
