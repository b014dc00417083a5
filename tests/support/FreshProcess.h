#pragma once

namespace gptest {

// For tests of what a process starts with (the first Script id, no table loaded yet, a
// profile not loaded yet), which hold only in a process that has run nothing else:
//
//   TEST(Script, IdsStartAt55556) {
//     if (!gptest::InAFreshProcess()) return;
//     ...
//   }
//
// True when this process runs this one test alone, so the body goes on. Otherwise the test
// binary is started again for just this test; its outcome is checked here and false returned.
bool InAFreshProcess();

}  // namespace gptest
