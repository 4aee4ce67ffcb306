#pragma once
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/SpriteLoader.h"

namespace eng {

// The pictures of the first scene, read and decoded while the front end
// starts (the window, the GL context, the shaders), so that the first frame
// only packs them into the atlas. The scene's file and the prefabs it names
// are searched for picture names, leaving out what starts inactive. Where
// the build has threads this runs on a thread of its own; elsewhere (a
// browser page without them) nothing is read ahead, and the first frame
// reads its pictures itself.
class PicturePrefetch {
 public:
  // Starts reading the pictures of scene `scene` under the assets folder.
  PicturePrefetch(std::string assetsRoot, std::string scene);
  ~PicturePrefetch();
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // The picture read for `name`, once (waiting for the reading to end);
  // nothing when it was not among them or could not be read (the caller
  // then reads it itself and says why).
  std::optional<SpriteImage> Take(const std::string& name);
  // The names of the pictures a scene shows first, each once.
  static std::vector<std::string> ScenePictures(const std::string& assetsRoot, const std::string& scene);

 private:
  void Read();
  std::string root_, scene_;
  std::map<std::string, SpriteImage> read_;
  std::thread thread_;
};

}  // namespace eng
