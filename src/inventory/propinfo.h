#pragma once
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "inventory/ObjectInfo.h"

// The item catalogue of the city: read once from the catalogue text when
// the scene creates it, then only looked up by id.
class propinfo : public eng::Behaviour {
 public:
  static inline eng::Ref<propinfo> _instance;

  eng::TextAsset objectsInfoListText;
  std::map<int, std::shared_ptr<const ObjectInfo>> objectInfoDict;

  // The entry of `id` in the running scene's catalogue; null when there is
  // no catalogue or it has no such id.
  static std::shared_ptr<const ObjectInfo> Find(int id);

  void Fields(eng::FieldVisitor& v) override { v("objectsInfoListText", objectsInfoListText); }
  void Awake() override;

  // Reads the text record by record (one a line); the first record that
  // cannot be read ends the reading, with a log line naming its line.
  void ReadInfo();
  std::shared_ptr<const ObjectInfo> GetObjectInfoById(int id) const;
};
