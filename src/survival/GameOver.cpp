#include "survival/GameOver.h"

#include "ads/AdBridge.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "survival/Audio.h"

void GameOver::Start() {
  if (Audio* a = Audio::_instance.get()) a->stop();
}

void GameOver::sure() { engine().LoadScene("Main"); }

void GameOver::fuhuo() { AdBridge::RewardedVideo(5); }

CURBSIDE_CLASS(GameOver, c.op("sure", &GameOver::sure).op("fuhuo", &GameOver::fuhuo););
