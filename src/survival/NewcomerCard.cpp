/*
 * Shows or hides the card by the state stored for the slot in "data".
 */
#include "survival/NewcomerCard.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "survival/Audio.h"

void NewcomerCard::Start() {
  eng::Show(card, engine().prefs().GetInt(KeyFor(engine().prefs().GetInt("data"))) == 1);
}

void NewcomerCard::dismiss() {
  Audio::Sound(1);
  // Start shows the card at 1 only, so storing 2 keeps it hidden on later visits.
  engine().prefs().SetInt(KeyFor(engine().prefs().GetInt("data")), 2);
  eng::Show(card, false);
}

CURBSIDE_CLASS(NewcomerCard, c.op("dismiss", &NewcomerCard::dismiss););
