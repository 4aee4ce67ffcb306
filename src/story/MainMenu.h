#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The developer accounts whose store page More opens.
enum class DevName { larkspurworks = 0 };

// The story mode's main menu: play, the sound switch, the store pages, quit.
class MainMenu : public eng::Behaviour {
 public:
  static inline bool soundIsFirstTime = true;  // until the first main menu of this run
  eng::ObjectRef loading;                      // the loading overlay
  DevName accountName = DevName::larkspurworks;
  // Store addresses, set on the object in the scene.
  std::string developerPage = "https://play.google.com/store/apps/dev?id=";
  std::string appPage = "https://play.google.com/store/apps/details?id=";
  std::string packageId = "com.larkspurworks.curbside";
  std::string crossPromoPage = "https://play.google.com/store/apps/details?id=com.larkspurworks.streetfighter";

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Play();
  void More();
  void RateUs();
  void Quit();
  void Sound_On_Off();
  void CrossPromo();

 private:
  void ShowSprite(const char* sprite);
};
