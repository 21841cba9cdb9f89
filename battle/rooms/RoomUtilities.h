// The batch arithmetic of the room spawner.
#pragma once

#include <vector>

class RoomUtilities {
 public:
  // Batch sizes for `totalEnemies` in one pass of a room: the first two batches have
  // minSpawn + `min` enemies, every third batch one more, none above maxSpawn, the last cut to
  // what remains. Bounds that could never reach the total give an empty list and a log line.
  static std::vector<int> GetListSpawner(int totalEnemies, int min, int minSpawn, int maxSpawn);
  // The same with the remote level-design bounds (RemoteConfig.LevelDesign).
  static std::vector<int> GetListSpawner(int totalEnemies, int min);
};
