// The program's settings key in the test prefix's registry.
#pragma once

namespace testing_support {

// Deletes HKCU\Software\VornMonitor with everything below it and creates it again, empty.
void ResetVornRegistry();

}  // namespace testing_support
