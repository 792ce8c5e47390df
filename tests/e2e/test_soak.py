"""A short soak of random player input, window changes and scene changes for a few seeds (see
soak.py, which also runs long soaks by hand)."""
import unittest

from control import tangram_path
from soak import soak

SEEDS = [1, 2, 3]
FRAMES = 400


class Soak(unittest.TestCase):
    def test_random_play_keeps_the_game_whole(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                frames, commands = soak(tangram_path(), seed, FRAMES)
                self.assertGreaterEqual(frames, FRAMES)
                self.assertGreater(commands, 0)


if __name__ == "__main__":
    unittest.main()
