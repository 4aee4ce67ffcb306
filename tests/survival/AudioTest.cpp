// The sound player: clips by index on one source.
#include "../persistence/GameTest.h"
#include "engine/world/AudioSource.h"
#include "survival/Audio.h"

namespace {

// Loads the menu scene before each test, drives the sound player through its static instance, and
// reads the outcome from the AudioSource on that same object, where clip, loop, playing and plays
// record what a call did.
class Sound : public GameTest {
 protected:
  void SetUp() override { Load("Main"); }
  eng::AudioSource& source() { return *Audio::_instance->object().Get<eng::AudioSource>(); }
};

TEST_F(Sound, TheSceneGivesThirtyEightNumberedClips) {
  ASSERT_EQ(Audio::_instance->audios.size(), 38u);
  EXPECT_EQ(Audio::_instance->audios[37], "sfx/37");
}

// The play count of 2 shows that both calls started a sound, while the clip keeps just the later
// one.
TEST_F(Sound, ANewSoundReplacesTheOneBefore) {
  Audio::_instance->PlayAudio(18);
  Audio::_instance->PlayAudio(21);
  EXPECT_EQ(source().clip, "sfx/21");
  EXPECT_TRUE(source().playing);
  EXPECT_EQ(source().plays, 2);
}

TEST_F(Sound, AnIndexOutsideTheListPlaysNothing) {
  Audio::_instance->PlayAudio(6);
  // With 38 clips the valid indices are 0 to 37, so -1 and 38 test both edges.
  for (int bad : {-1, 38, 1000}) Audio::_instance->PlayAudio(bad);
  EXPECT_EQ(source().clip, "sfx/6");
  EXPECT_EQ(source().plays, 1);
}

TEST_F(Sound, StopAndLooping) {
  Audio::_instance->looptrue();
  Audio::_instance->PlayAudio(30);
  EXPECT_TRUE(source().loop);
  Audio::_instance->PlayAudio(31);  // looping stays on for the next sound
  EXPECT_TRUE(source().loop);
  Audio::_instance->stop();
  Audio::_instance->loopfalse();
  EXPECT_FALSE(source().playing);
  EXPECT_FALSE(source().loop);
}

TEST_F(Sound, DigitKeysPlayTheFirstFiveClips) {
  e().input().KeyDown("4");
  t.Frames(1);
  EXPECT_EQ(source().clip, "sfx/4");
  e().input().KeyDown("b");
  t.Frames(1);
  EXPECT_TRUE(t.Logged("播放背景音乐"));
  // The one play counted is from key 4; "b" writes its log line without starting a clip.
  EXPECT_EQ(source().plays, 1);
}

TEST_F(Sound, ThePlayerLivesOnInTheCity) {
  // Taken before the scene change, so the later comparison shows that the same object survived it,
  // not an equal new one.
  Audio* player = Audio::_instance.get();
  e().LoadScene("game");
  t.Frames(1);
  EXPECT_EQ(Audio::_instance.get(), player);
  Audio::Sound(2);
  EXPECT_EQ(source().clip, "sfx/2");
}

}  // namespace
