/*
 * Checks the game's sound files on disk rather than the code that plays them: each listed clip
 * must load with a plausible length, and the folder must stay under a size limit. The clips go
 * through a real AudioDevice held in silent mode, so the test runs on machines without sound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace {

using engine::AudioDevice;
using namespace audio_test;

// The clips the sound manager and the music player are wired to; the generator must keep
// producing every one of them.
const char* const kEffects[] = {
    "button_click", "sfx_game_win", "sfx_game_lose", "sfx_drone", "sfx_exp", "sfx_chose_skill",
    "sfx_sellect_skill", "sfx_gate_open", "sfx_boss_die", "sfx_enemy_die", "sfx_enemy_scream",
    "sfx_throw_grenade", "sfx_grenade_explosion", "sfx_molotov", "sfx_broke_molotov", "sfx_radar",
    "sfx_boss", "sfx_open_box", "sfx_player_hurt", "sfx_player_girl_hurt", "sfx_merge",
    "sfx_open_chest", "sfx_placing_mine", "sfx_mine_exploded", "sfx_evo_upgraded",
    "sfx_lightning_exploded", "sfx_rocket_launch", "sfx_rocket_exploded", "sfx_drone_s_shoot",
    "sfx_bullet_drone_s_exploded", "gun_shoot_scar_l", "gun_shoot_m4a1", "gun_shoot_shotgun",
    "gun_shoot_gatling", "gun_shoot_infinity"};
const char* const kMusic[] = {"music_home", "music_stage1_4", "music_stage2_3", "music_game_boss"};

std::string ClipPath(const char* name) { return std::string(GAME_CONTENT_DIR) + "/audio/" + name + ".wav"; }

TEST(AudioContentTest, EveryClipLoadsWithAFittingLength) {
  LogRecorder log;
  // Must be set before Open, which then finds no driver and goes silent. Clips still load and
  // report their length.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  AudioDevice device;
  device.Open();
  for (const char* name : kEffects) {
    // A clip that fails to load has length 0, so the lower bound also catches missing or
    // unreadable files.
    const float length = device.ClipLength(device.LoadClip(ClipPath(name)));
    EXPECT_GT(length, 0.02f) << name;
    EXPECT_LT(length, 4.0f) << name;
  }
  for (const char* name : kMusic) {
    const float length = device.ClipLength(device.LoadClip(ClipPath(name)));
    EXPECT_GE(length, 8.0f) << name;
    EXPECT_LE(length, 20.0f) << name;
  }
  EXPECT_EQ(log.lines.size(), 1u);  // the silent-mode notice only
}

TEST(AudioContentTest, FolderStaysSmall) {
  std::uintmax_t total = 0;
  // Looks at the folder itself without descending into subfolders, and throws if the folder does
  // not exist.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/audio")) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  EXPECT_LT(total, 3u * 1024u * 1024u);
}

}  // namespace
