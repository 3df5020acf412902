#include "table/ProfileHooks.h"

int ResetSaveDataForNewProfile(TProfile&) {
	return 0;
}
