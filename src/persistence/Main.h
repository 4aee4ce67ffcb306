#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

// The save-slot menu on the "Canvas" of the scene "Main": title, slot list,
// new game with a default or a typed (filtered) name, continue, revive and
// delete. Starting a game copies the slot into the player state and shows the
// loading bar, which loads the city scene.
class Main : public eng::Behaviour {
 public:
  eng::ObjectRef main1, main2, createfile, createname, continuefile, loading;
  eng::ObjectRef playname;  // the name entry
  eng::ObjectRef nametext;  // the entry's displayed text; the name is read from it
  eng::ObjectRef tishi;     // notice: empty name
  eng::ObjectRef mingan;    // notice: the name is refused
  eng::TextAsset objectsInfoListText;  // banned words, separated by ","

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

  void enterplay();
  void createnewfile(int num);
  void closecreatefile();
  void closecreatename();
  void createnewname();
  void namechange();
  void playgame();
  void closetishiname();
  void closemingantxt();
  void continuegame(int num);
  void closecontinuegame();
  void continegame();
  void fuhuo();
  void fuhuosuccess();
  void del();
  // Back from the slot list to the title.
  void backtotitle();
  // Copies the record of the slot chosen by "data" into the player state.
  void contine();

 private:
  // Set by a delete: the menu it loads opens on the slot list.
  static bool slotsNext_;
};
