/*
 * Loads the catalogue text into a map by id and answers lookups from it. Awake sets _instance and
 * reads the text; Find then works from anywhere and gives null while there is no catalogue.
 * Entries are shared and constant, so a cell can hold one without copying it.
 */
#include "inventory/propinfo.h"

#include <string_view>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

std::shared_ptr<const ObjectInfo> propinfo::Find(int id) {
  propinfo* p = _instance.get();
  return p ? p->GetObjectInfoById(id) : nullptr;
}

void propinfo::Awake() {
  _instance = eng::Ref<propinfo>(std::static_pointer_cast<propinfo>(shared_from_this()));
  ReadInfo();
}

void propinfo::ReadInfo() {
  std::string_view text = objectsInfoListText.text;
  size_t start = 0;
  // With `<=` the piece after a final line feed is still looked at: "x\n" has size 2, so start
  // goes 0, 2, 3 and reading ends.
  for (int line = 1; start <= text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view record = text.substr(start, end - start);
    start = end + 1;
    std::string why;
    auto info = ParseObjectInfo(record, &why);
    if (info && info->id == 0) why = "id 0 marks an empty cell";
    else if (info && objectInfoDict.count(info->id)) why = "id " + std::to_string(info->id) + " is already read";
    // `why` is also set for a record that parsed but has id 0 or a repeated id, so both are
    // tested.
    if (!info || !why.empty()) {
      // An empty piece after the final line feed is the normal end of the text.
      if (record.empty() && start > text.size()) return;
      engine().log().Info(objectsInfoListText.name + " line " + std::to_string(line) + ": " + why +
                          "; the catalogue stops here");
      return;
    }
    objectInfoDict.emplace(info->id, std::make_shared<const ObjectInfo>(std::move(*info)));
  }
}

std::shared_ptr<const ObjectInfo> propinfo::GetObjectInfoById(int id) const {
  auto it = objectInfoDict.find(id);
  return it == objectInfoDict.end() ? nullptr : it->second;
}

CURBSIDE_CLASS(propinfo);
