#include "story/GameManager.h"

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
  if (!instance) instance = new GameManager();  // lives until the program ends
  return *instance;
}
