#include "battle/rooms/RoomUtilities.h"

#include <string>

#include "data/RemoteConfig.h"
#include "platform/engine/Log.h"

std::vector<int> RoomUtilities::GetListSpawner(int totalEnemies, int min, int minSpawn, int maxSpawn) {
  std::vector<int> list;
  int size = minSpawn + min;
  // Batches capped at zero or below never add up to a positive total.
  if (totalEnemies > 0 && maxSpawn < 1) {
    engine::Log::Warning("RoomUtilities: max_spawn " + std::to_string(maxSpawn) + " can never spawn " +
                         std::to_string(totalEnemies) + " enemies; the room gets no batches");
    return list;
  }
  int sum = 0;
  int k = 0;
  do {
    k += 1;
    if (k % 3 == 0) size += 1;
    if (size > maxSpawn) size = maxSpawn;
    const int batch = sum + size > totalEnemies ? totalEnemies - sum : size;
    list.push_back(batch);
    sum += batch;
  } while (sum < totalEnemies);
  return list;
}

std::vector<int> RoomUtilities::GetListSpawner(int totalEnemies, int min) {
  // Without the remote record (a level started on its own) the built-in bounds apply.
  const LevelDesignRemoteConfig design =
      RemoteConfig::HasInstance() ? RemoteConfig::Instance()->LevelDesign : LevelDesignRemoteConfig{};
  return GetListSpawner(totalEnemies, min, design.min_spawn, design.max_spawn);
}
