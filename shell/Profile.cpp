#include "shell/Profile.h"

// Writing the profile file comes with the profiles; no profile exists before then.
int TProfile::Save() {
	return 0;
}
