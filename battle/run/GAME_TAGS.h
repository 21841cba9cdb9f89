// The object tags that the battle's contact handlers compare.
#pragma once

// Keeps the tag strings in one place, so that contact checks and lookups compare the same text.
// Door and DoorClose test contacts against them, OnGameManager finds the heroine by one, and
// LevelGround tags the ground plane with another. The strings must match the tags on the scene
// objects exactly.
struct GAME_TAGS {
  static constexpr const char* TagPlayer = "Player";
  static constexpr const char* TagGirlPlayer = "GirlPlayer";
  static constexpr const char* TagEnemy = "Enemy";
  static constexpr const char* TagEnemyBullet = "EnemyBullet";
  static constexpr const char* TagDoor = "Door";
  static constexpr const char* NadeExplosion = "NadeExplosion";
  static constexpr const char* TagFxBloodPool = "FxBloodPool";
  static constexpr const char* TagExp = "Exp";
  static constexpr const char* TagFloatingDmg = "FloatingDmg";
  static constexpr const char* TagFxDeath = "FxDeath";
  // The text differs from the member's name: LevelGround gives the ground plane this tag, so
  // compare through the constant.
  static constexpr const char* Ground = "BackGround";
  static constexpr const char* Wall = "Wall";
  static constexpr const char* Obstacles = "Obstacle";
  static constexpr const char* ObstaclesDoors = "ObstaclesDoors";
  static constexpr const char* NoPathfinding = "NoPathfinding";
  static constexpr const char* NoCollisions = "NoCollisions";
  static constexpr const char* Hole = "Hole";
  static constexpr const char* MovingPlatform = "MovingPlatform";
  static constexpr const char* FallingPlatform = "FallingPlatform";
  static constexpr const char* Projectile = "Projectile";
  static constexpr const char* DecoyHit = "DecoyHit";
};
