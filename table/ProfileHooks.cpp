#include "table/ProfileHooks.h"

#include "table/SaveData.h"

int ResetSaveDataForNewProfile(TProfile&) {
	if (SaveData) SaveData->Init();
	return 0;
}
