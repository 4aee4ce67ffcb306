#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The daily-reward button: once a calendar day, 2 of item 109, or 4 after a
// rewarded video. "meirijiangli" (1: today's reward is claimed) is shared by
// the three slots; "today" comes with the slot. Both claims pay only while
// today's reward is unclaimed.
class meirjiangli : public eng::Behaviour {
 public:
  eng::ObjectRef lingqu;           // marker: the reward can be claimed
  eng::ObjectRef mingr;            // marker: come back tomorrow
  eng::ObjectRef meirpanel;        // the daily-reward panel
  eng::ObjectRef doublegetpanel;   // the offer of the doubled claim
  eng::ObjectRef getsuccesspanel;  // the confirmation of the doubled claim

  void Fields(eng::FieldVisitor& v) override {
    v("lingqu", lingqu);
    v("mingr", mingr);
    v("meirpanel", meirpanel);
    v("doublegetpanel", doublegetpanel);
    v("getsuccesspanel", getsuccesspanel);
  }
  void Start() override;

  void getjiangli();
  void getjiangli2();
  void doublegetBtn();
  void viewsuccess();
  void closegetsuccesspane();

 private:
  bool Claimed() const;
  // The button's look: claimable, or claimed until tomorrow (disabled).
  void ShowClaimable(bool claimable);
  void SetEnabled(bool on);
};
