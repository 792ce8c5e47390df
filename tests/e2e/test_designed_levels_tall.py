"""Levels 1 to 48 solved by hand one after another in a tall window (the portrait layout)."""
import unittest

import hand_play


class TallWindow(hand_play.DesignedLevels):
    size = (720, 1280)


if __name__ == "__main__":
    unittest.main()
