"""The "Game" scene laid out at the common window sizes, tall and wide, when it starts at a size
and when the window is resized to it in the middle of a level: the board with its silhouette,
the tray with its pieces, the clock with the sand bar and star marks, the boost buttons and the
back button (and the ask-friends note, when it shows) all lie inside the window, apart from
each other and large enough to use."""
import unittest

from control import Game

SIZES = [(540, 960), (720, 1280), (1080, 1920), (600, 800),
         (1280, 720), (1920, 1080), (2560, 1080), (1024, 768)]
BUTTONS = ["Back", "AskFriends", "Boost-scrab", "Boost-time-machine", "Boost-pyramid", "Boost-ra"]
CLOCK = ["Timer", "sand", "progress-indicator-star-1", "progress-indicator-star-2", "progress-indicator-star-3"]
SMALLEST_BUTTON = 44  # pixels: a fingertip
SMALLEST_BOARD = 0.4  # of the window's short side
SLACK = 0.5  # pixels of rounding


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - SLACK and y >= oy - SLACK and x + w <= ox + ow + SLACK and y + h <= oy + oh + SLACK


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax + aw > bx + SLACK and bx + bw > ax + SLACK and ay + ah > by + SLACK and by + bh > ay + SLACK


def union(a, b):
    left, top = min(a[0], b[0]), min(a[1], b[1])
    return [left, top, max(a[0] + a[2], b[0] + b[2]) - left, max(a[1] + a[3], b[1] + b[3]) - top]


class GameLayout(unittest.TestCase):
    def setUp(self):
        self.game = None

    def tearDown(self):
        if self.game is not None:
            self.close()

    def open(self, width, height):
        self.game = Game("--size", "%dx%d" % (width, height))
        self.assertEqual(self.game.send("scene Game")["scene"], "Game")
        self.game.send("wait 1")

    def close(self):
        code, log = self.game.close()
        self.game = None
        self.assertEqual(code, 0, log)

    def objects(self):
        return [o for root in self.game.send("dump")["objects"] for o in walk(root)]

    def assert_laid_out(self, width, height):
        objects = self.objects()
        window = [0, 0, width, height]
        layout_name = "Landscape" if width > height else "Portrait"
        layout = next(o for o in objects if o["name"] == layout_name)
        self.assertTrue(layout["active"], "%s layout at %dx%d" % (layout_name, width, height))
        shown = {o["name"]: o for o in walk(layout) if o["active"]}
        # Shown only while asking friends pays a reward, so wherever it is then.
        ask_friends = next(o for o in walk(layout) if o["name"] == "AskFriendsDialog")["rect"]
        rect = lambda name: shown[name]["rect"]
        board = next(o for o in objects if o["name"] == "BoardPanel")["rect"]
        silhouette = next(o for o in objects if o["name"] == "Hint")["rect"]
        tray = rect("PiecesContainer%sCenter" % layout_name)

        # The buttons reach as far as their count badges.
        buttons = {name: rect(name) for name in BUTTONS}
        for name in BUTTONS:
            badge = next((o for o in walk(shown[name]) if o["name"] == "Badge"), None)
            if badge is not None:
                buttons[name] = union(buttons[name], badge["rect"])
        parts = dict(buttons, TimerPanel=rect("TimerPanel"), AskFriendsDialog=ask_friends, board=board, tray=tray)
        for name, part in parts.items():
            self.assertTrue(inside(part, window), "%s at %s" % (name, part))
        names = sorted(parts)
        for i, first in enumerate(names):
            for second in names[i + 1:]:
                self.assertFalse(overlap(parts[first], parts[second]),
                                 "%s %s overlaps %s %s" % (first, parts[first], second, parts[second]))

        for name in CLOCK:
            self.assertTrue(inside(rect(name), rect("TimerPanel")), "%s at %s" % (name, rect(name)))
        self.assertTrue(inside(silhouette, board), "silhouette %s on the board %s" % (silhouette, board))
        tray_pieces = [o for o in walk(shown["PiecesContainer"]) if o["tag"] == "Piece" and o["active"]]
        self.assertTrue(tray_pieces, "the level's pieces wait in the tray")
        for piece in tray_pieces:
            self.assertTrue(inside(piece["rect"], tray), "%s at %s in the tray %s" % (piece["name"], piece["rect"], tray))

        for name in BUTTONS:
            self.assertGreaterEqual(min(rect(name)[2:]), SMALLEST_BUTTON, name)
        self.assertGreaterEqual(min(board[2:]), SMALLEST_BOARD * min(width, height), "the board's size")

    def test_each_size_from_the_start(self):
        for width, height in SIZES:
            with self.subTest(size="%dx%d" % (width, height)):
                self.open(width, height)
                self.assert_laid_out(width, height)
                self.close()

    def test_each_size_after_a_resize(self):
        self.open(720, 1280)
        for width, height in SIZES + [(720, 1280)]:
            with self.subTest(size="%dx%d" % (width, height)):
                self.game.send("resize %d %d" % (width, height))
                self.game.send("wait 0.5")
                self.assert_laid_out(width, height)


if __name__ == "__main__":
    unittest.main()
