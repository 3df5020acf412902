#include "duel/EnemySpawnList.h"

// The encounter rows are added with the duel code.
int TEnemySpawnList::Fill() {
	return 0;
}
