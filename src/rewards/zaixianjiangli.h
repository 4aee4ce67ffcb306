#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The online-reward button: a chain of four rewards a calendar day, each
// after a countdown (10 s after the city starts, 300 s after a claim), taken
// once or doubled after a rewarded video. "zaixianjiangli" holds today's
// stage (1 to 4 the next reward, 5 all taken; anything else reads as 1) and
// is shared by the three slots. A claim pays only once the countdown is over.
class zaixianjiangli : public eng::Behaviour {
 public:
  eng::ObjectRef image;       // the button's reward picture: which reward is next
  eng::ObjectRef daojishi;    // the countdown text
  eng::ObjectRef lingqutxt;   // marker: the reward can be claimed
  eng::ObjectRef mingrtxt;    // marker: come back tomorrow
  std::string jiangli1, jiangli2, jiangli3, jiangli4;  // the four rewards' pictures
  float time = 10;            // seconds left on the countdown
  eng::ObjectRef zaixianpanel;  // the claim panel
  eng::ObjectRef zaixianitem;   // the reward picture inside the claim panel
  eng::ObjectRef zaixiantext;   // the claim panel's line that says what this claim pays
  eng::ObjectRef tommorpanel;   // the come-back-tomorrow panel

  void Fields(eng::FieldVisitor& v) override {
    v("image", image);
    v("daojishi", daojishi);
    v("lingqutxt", lingqutxt);
    v("mingrtxt", mingrtxt);
    v("jiangli1", jiangli1);
    v("jiangli2", jiangli2);
    v("jiangli3", jiangli3);
    v("jiangli4", jiangli4);
    v("zaixianpanel", zaixianpanel);
    v("zaixianitem", zaixianitem);
    v("zaixiantext", zaixiantext);
    v("tommorpanel", tommorpanel);
  }
  void Start() override;

  void showzaixianpanel();
  void lingqu();
  void lingqu2();
  void viewsuccess();
  void closePanel(eng::ObjectRef obj);

 private:
  int Stage() const;
  const std::string& Picture(int stage) const;
  std::string ShownPicture() const;
  // The stage whose picture the button shows; 0 when it shows none of the four.
  int ShownStage() const;
  void ShowPicture(const std::string& sprite);
  // The button while counting down (disabled, the countdown shown) or done for today.
  void ShowCounting(int stage);
  void ShowDone(bool enabled);
  void SetEnabled(bool on);
  // Pays the shown reward `num` times and moves the chain on.
  void Claim(int num, bool enableWhenDone);
  eng::Routine Countdown();
};
