#pragma once

// Snaps an angle in degrees to the nearest multiple of 45 from 0 to 360. A tie goes to the
// larger multiple; angles beyond the range give its ends.
[[nodiscard]] int ClosestAngle(float angle);
