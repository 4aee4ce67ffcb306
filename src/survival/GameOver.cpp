/*
 * Fills the game-over texts and leads out of the scene. Start silences the sound player, then
 * Localize reads the cause from the static playgame::lastDeath and the money from the stored
 * preferences, so neither needs the city's playgame object to be alive. From here sure loads the
 * menu, and fuhuo asks for a rewarded video.
 */
#include "survival/GameOver.h"

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/StringTable.h"
#include "engine/ui/Text.h"
#include "survival/Audio.h"
#include "survival/playgame.h"

void GameOver::Fields(eng::FieldVisitor& v) {
  v("message", message);
  v("money", money);
}

void GameOver::Start() {
  if (Audio* a = Audio::_instance.get()) a->stop();
  Localize(engine().strings());
}

void GameOver::Localize(const eng::StringTable& table) {
  // Health is the fallback, so a value added to Death would show that message until given a case
  // here.
  const char* cause = playgame::lastDeath == playgame::Death::Hunger   ? "city.died_hunger"
                      : playgame::lastDeath == playgame::Death::Thirst ? "city.died_thirst"
                                                                       : "city.died_health";
  if (eng::Object* o = message.get())
    if (auto* t = o->Get<eng::Text>()) t->text = table.Get(cause);
  if (eng::Object* o = money.get())
    if (auto* t = o->Get<eng::Text>()) t->text = table.Format("city.died_money", engine().prefs().GetInt("money", 0));
}

void GameOver::sure() { engine().LoadScene("Main"); }

void GameOver::fuhuo() { AdBridge::RewardedVideo(5); }

CURBSIDE_CLASS(GameOver, c.op("sure", &GameOver::sure).op("fuhuo", &GameOver::fuhuo););
