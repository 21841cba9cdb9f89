#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/services/sound/SoundTestSupport.h"

namespace {

using engine::AudioClip;
using engine::PlayerPrefs::SetInt;

constexpr float kFrame = 1.0f / 60.0f;

class SoundManagerTest : public ::testing::Test {
 protected:
  sound_test::SoundEngine env;
  SoundManager& manager = env.Make<SoundManager>("SoundManager");
  int PlayingChannels() const {
    int n = 0;
    for (const auto& c : manager.chanels) n += c->isPlaying() ? 1 : 0;
    return n;
  }
};

TEST_F(SoundManagerTest, TemplateWiresEveryClipAndChannel) {
  const AudioClip SoundManager::*clips[] = {
      &SoundManager::buttonClick, &SoundManager::sfxGameWin, &SoundManager::sfxGameLose,
      &SoundManager::sfxDrone, &SoundManager::sfxExp, &SoundManager::sfxChoseSkill,
      &SoundManager::sfxSellectSkill, &SoundManager::sfxGateOpen, &SoundManager::sfxBossDie,
      &SoundManager::sfxEnemyDie, &SoundManager::sfxEnemyScream, &SoundManager::sfxThrowGrenade,
      &SoundManager::sfxGrenadeExplosion, &SoundManager::sfxMolotov, &SoundManager::sfxBrokeMolotov,
      &SoundManager::sfxRadar, &SoundManager::sfxBoss, &SoundManager::sfxOpenBox,
      &SoundManager::sfxPlayerHurt, &SoundManager::sfxPlayerGirlHurt, &SoundManager::sfxMerge,
      &SoundManager::sfxOpenChest, &SoundManager::sfxPlacingMine, &SoundManager::sfxMineExploded,
      &SoundManager::sfxEvoUpgraded, &SoundManager::sfxLightningExploded, &SoundManager::sfxRocketLaunch,
      &SoundManager::sfxRocketExploded, &SoundManager::sfxDroneSShoot, &SoundManager::sfxBulletDroneSExploded};
  for (auto clip : clips) EXPECT_TRUE((manager.*clip).IsLoaded()) << (manager.*clip).name();
  EXPECT_GE(manager.chanels.size(), 6u);  // the enemy scream uses the sixth
  ASSERT_EQ(manager.GunShootChanel.size(), 5u);
  for (const auto& gun : manager.GunShootChanel) {
    ASSERT_TRUE(gun);
    EXPECT_TRUE(gun->clip().IsLoaded()) << gun->gameObject().name();
  }
  EXPECT_TRUE(manager.gameObject().IsKeptAcrossScenes());
  EXPECT_EQ(PlayingChannels(), 0);
}

TEST_F(SoundManagerTest, SoundSettingGatesEffectsButNeverTheClickEvent) {
  struct Case {
    const char* name;
    int setting;  // -1: never stored
    bool counted;
    bool plays;
  };
  const Case cases[] = {
      {"default on, counted", -1, true, true},  {"on, plain click", 1, false, true},
      {"off, counted", 0, true, false},         {"off, plain click", 0, false, false},
      {"unknown value is off", 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    if (c.setting >= 0) SetInt("Global_Data_IsSoundOn", c.setting);
    for (const auto& ch : manager.chanels) ch->Stop();
    manager.channel = 0;
    env.events.clear();

    if (c.counted) manager.PlayGameButton("upgrade_item");
    else manager.PlayGameButton();
    manager.PlayGameWin();

    EXPECT_EQ(manager.channel, c.plays ? 2 : 0);
    EXPECT_EQ(PlayingChannels(), c.plays ? 2 : 0);
    if (c.counted) {
      ASSERT_EQ(env.events.size(), 1u);
      EXPECT_EQ(env.events[0].name, "Button_Click");
      EXPECT_EQ(env.events[0].parameter, "ButtonClickPos");
      EXPECT_EQ(env.events[0].value, "upgrade_item");
    } else {
      EXPECT_TRUE(env.events.empty());
    }
  }
}

TEST_F(SoundManagerTest, EffectsGoRoundTheChannelsAndOverlap) {
  const int n = static_cast<int>(manager.chanels.size());
  for (int i = 0; i < n; ++i) manager.PlayMerge();
  EXPECT_EQ(manager.channel, 0);
  EXPECT_EQ(PlayingChannels(), n);
  manager.PlayMerge();  // the (n + 1)-th shares channel 0 with the first, cutting nothing
  EXPECT_EQ(manager.channel, 1);
  manager.chanels[0]->Stop();
  EXPECT_FALSE(manager.chanels[0]->isPlaying());
}

TEST_F(SoundManagerTest, MissingClipsAndChannelsAreSilentWithoutMovingOn) {
  manager.sfxExp = AudioClip();
  manager.sfxBoss = AudioClip("no_such_effect");
  manager.PlayExp();
  manager.PlayBossComing();
  EXPECT_EQ(manager.channel, 0);
  EXPECT_EQ(PlayingChannels(), 0);

  engine::LogCapture log;
  manager.chanels.resize(3);
  manager.PlayEnemyScream();  // wants the sixth channel
  EXPECT_TRUE(log.Contains("no one-shot channel 5"));
  EXPECT_FALSE(manager.IsPlaying(7));

  manager.chanels.clear();
  manager.PlayGameWin();
  manager.PlayGameWin();
  EXPECT_EQ(manager.channel, 0);
  const std::string text = log.Text();
  const std::size_t first = text.find("no one-shot channels");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("no one-shot channels", first + 1), std::string::npos);
}

TEST_F(SoundManagerTest, GunShotRestartsItsOwnChannelOnly) {
  manager.PlayGunShoot(2);
  env.eng.Frames(6, kFrame);
  manager.PlayGunShoot(0);
  EXPECT_NEAR(manager.GunShootChanel[2]->time(), 0.1f, 0.02f);
  manager.PlayGunShoot(2);
  EXPECT_FLOAT_EQ(manager.GunShootChanel[2]->time(), 0.0f);
  EXPECT_TRUE(manager.GunShootChanel[2]->isPlaying());
  EXPECT_TRUE(manager.GunShootChanel[0]->isPlaying());

  engine::LogCapture log;
  manager.PlayGunShoot(9);
  EXPECT_TRUE(log.Contains("no gun channel 9"));

  for (const auto& gun : manager.GunShootChanel) gun->Stop();
  SetInt("Global_Data_IsSoundOn", 0);
  manager.PlayGunShoot(1);
  EXPECT_FALSE(manager.GunShootChanel[1]->isPlaying());
}

TEST_F(SoundManagerTest, GunVolumeFollowsTheTierAndIsLogged) {
  const struct {
    int tier;
    float volume;
    const char* line;
  } cases[] = {{0, 0.4f, "0.4   volum,"}, {1, 0.55f, "0.55   volum,"}, {4, 1.0f, "1   volum,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tier);
    engine::LogCapture log;
    manager.UpdateGunVolum(c.tier);
    for (const auto& gun : manager.GunShootChanel) EXPECT_FLOAT_EQ(gun->volume(), c.volume);
    EXPECT_TRUE(log.Contains(c.line)) << log.Text();
  }
}

TEST_F(SoundManagerTest, AppPauseHoldsEffectsWhereTheyStood) {
  manager.PlayGameWin();
  manager.PlayGunShoot(0);
  auto& effect = *manager.chanels[0];
  env.eng.Frames(6, kFrame);

  env.eng->SendAppPause(true);
  EXPECT_TRUE(effect.isPaused());
  EXPECT_FALSE(manager.GunShootChanel[0]->isPaused());
  env.eng.Frames(600, kFrame);
  env.eng->SendAppPause(false);
  EXPECT_TRUE(effect.isPlaying());

  // The rest of the clip, not less, is still to come.
  const float rest = manager.sfxGameWin.length() - 0.1f;
  env.eng.Frames(static_cast<int>(rest / kFrame) - 2, kFrame);
  EXPECT_TRUE(effect.isPlaying());
  env.eng.Frames(4, kFrame);
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(SoundManagerTest, ALaterCopyIsDropped) {
  SoundManager& copy = env.Make<SoundManager>("SoundManager");
  EXPECT_EQ(SoundManager::Instance(), &manager);
  engine::Ref<engine::GameObject> copyObject(copy.gameObject());
  env.eng.Frames(1, kFrame);
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(SoundManager::Instance(), &manager);
  manager.PlayGameWin();
  EXPECT_EQ(PlayingChannels(), 1);
}

}  // namespace
