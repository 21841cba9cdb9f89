// An enemy's class (which also picks the heroine's damage reduction) and its attack kind.
#pragma once

enum class EnemyMode { Normal = 0, MiniBoss = 1, Boss = 2 };
enum class EnemyType { MEELE = 0, RANGE1BULLET = 1 };
