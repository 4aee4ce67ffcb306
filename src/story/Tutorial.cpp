/*
 * Steps the player through the dialogues with the game's time scale as the switch: Open sets it to
 * 0, Close back to 1. An OK handler closes its own dialogue and, if that succeeded, starts
 * NextDialogue for the child after it. Start must have found the canvas first, since Open and
 * Close do nothing without it.
 */
#include "story/Tutorial.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"

void Tutorial::Start() {
  eng::Object* c = engine().Find("Canvas");
  canvas = c ? c->ref() : eng::ObjectRef();
  if (!c) return;
  for (size_t i = 1; i < c->childCount(); ++i) c->child(i)->SetActive(false);
}

void Tutorial::OnTriggerEnter(eng::Object& other) {
  if (other.name() != "TutorialPoint") return;
  engine().Destroy(other);
  Open(1);
}

// The dialogue is looked up before time is stopped, so a missing one cannot leave the game frozen
// with no OK to press.
void Tutorial::Open(size_t child) {
  eng::Object* c = canvas.get();
  eng::Object* dialogue = c ? c->child(child) : nullptr;
  if (!dialogue) return;
  engine().SetTimeScale(0);
  dialogue->SetActive(true);
}

bool Tutorial::Close(size_t child) {
  eng::Object* c = canvas.get();
  eng::Object* dialogue = c ? c->child(child) : nullptr;
  if (!dialogue || !dialogue->activeSelf()) return false;
  dialogue->SetActive(false);
  engine().SetTimeScale(1);
  return true;
}

eng::Routine Tutorial::NextDialogue(size_t child) {
  co_await eng::Seconds(3);
  Open(child);
}

// Close fails when dialogue 1 is not open, so a second press of OK starts no second wait.
void Tutorial::PunchOk() {
  if (Close(1)) StartRoutine(NextDialogue(2));
}

void Tutorial::JumpOk() {
  if (Close(2)) StartRoutine(NextDialogue(3));
}

void Tutorial::BlockOk() {
  if (Close(3)) StartRoutine(NextDialogue(4));
}

void Tutorial::AimOk() {
  engine().log().Info("Aim");
  if (Close(4)) StartRoutine(NextDialogue(5));
}

void Tutorial::RunOk() { Close(5); }

CURBSIDE_CLASS(Tutorial, c.op("PunchOk", &Tutorial::PunchOk)
                             .op("JumpOk", &Tutorial::JumpOk)
                             .op("BlockOk", &Tutorial::BlockOk)
                             .op("AimOk", &Tutorial::AimOk)
                             .op("RunOk", &Tutorial::RunOk););
