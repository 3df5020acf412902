#pragma once
// The profile hooks of the campaign progress. So far the new-profile reset does nothing; resetting the save data
// and its snapshots comes with the campaign progress.

class TProfile;

int ResetSaveDataForNewProfile(TProfile& profile);
