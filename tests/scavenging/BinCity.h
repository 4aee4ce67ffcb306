#pragma once
#include <string>

#include "../inventory/BagCity.h"
#include "control/MoveBtn.h"
#include "control/player.h"
#include "scavenging/BinKeys.h"
#include "scavenging/BinString.h"
#include "scavenging/SearchPanel.h"
#include "scavenging/lajiGrid.h"

// The city with the search panels as a player opens them: touching a bin
// and pressing the search button, the panel's cells and covers by index.
// The arrow is switched off, so that no draw of its own comes between the
// panel's draws.
class BinCity : public BagCity {
 protected:
  void SetUp() override {
    EnterCity();
    At("Player/Arrow")->SetActive(false);
  }
  eng::Object& Bin(const std::string& tag) { return *e().FindWithTag(tag); }
  void Touch(const std::string& tag) { e().BeginContact(*At("Player"), Bin(tag)); }
  void Leave(const std::string& tag) { e().EndContact(*At("Player"), Bin(tag)); }
  void Search() { At("Canvas/ControlPad/stick/knob")->Get<MoveBtn>()->attack(); }
  // Touches the bin, presses search, then runs the panel's set-up frame.
  void Open(const std::string& tag) {
    Touch(tag);
    Search();
    t.Frames(1);
  }
  static std::string PanelName(bool box) { return box ? "laji1(Clone)" : "laji2(Clone)"; }
  // The open panel (the one not being removed), box or can; null without one.
  SearchPanel* Panel() {
    for (auto& c : At("Canvas")->children())
      if (!c->destroyed() && (c->name() == PanelName(true) || c->name() == PanelName(false))) return c->Get<SearchPanel>();
    return nullptr;
  }
  std::string PanelPath() { return "Canvas/" + Panel()->object().name(); }
  std::string CoverPath(int i) { return PanelPath() + "/box/grid/cell" + std::to_string(i) + "/cover"; }
  lajiGrid& GridCell(int i) { return *Panel()->Cell(size_t(i)); }
  int Cells() { return int(Panel()->itemGridList.size()); }
  std::string Counter() { return TextOf(PanelPath() + "/box/counter/num"); }
  void Reveal(int i) { Tap(CoverPath(i)); }
  void Close() {
    Tap(PanelPath() + "/box/close");
    t.Frames(1);  // the panel goes at the end of the frame
  }
  int Traps() {
    int n = 0;
    for (int i = 0; i < Cells(); ++i) n += GridCell(i).IsTrap();
    return n;
  }
  // Every bin key set to a value of its own, to see which ones change.
  void MarkBins() {
    for (std::string_view k : kBinKeys) prefs().SetString(std::string(k), "kept " + std::string(k));
  }
};
