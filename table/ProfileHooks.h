#pragma once
// The profile hooks of the campaign progress. A new profile object, new or about to be loaded, starts from a
// freshly initialised campaign progress; the other hooks (loading and saving the campaign block through the
// profile, selecting and reloading a profile) come with the profiles.

class TProfile;

int ResetSaveDataForNewProfile(TProfile& profile);
