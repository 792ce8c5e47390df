"""Levels 1 to 48 solved by hand one after another in a wide window (the landscape layout)."""
import unittest

import hand_play


class WideWindow(hand_play.DesignedLevels):
    size = (1920, 1080)


if __name__ == "__main__":
    unittest.main()
