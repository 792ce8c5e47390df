"""Plays the designed levels by hand through the control protocol, as a player does: each piece
is picked up from the tray, laid beside the board and turned there by taps or by the mouse wheel
(the shorter way round) when its angle is not yet its place's, and dropped on its place a few pixels off, where the game snaps it. The
game's own state says where every piece belongs: the hidden hint pieces' window points and
angles. Levels follow one another through the results' next button, from the level selection's
first level on.

Level 1 brings the mummy's course: its first step comes a second after the board is ready and
each of the next ones after a move of the player's, and the level waits while one is shown. A hand
waits for the first, reads it and continues it, and goes on continuing every step its moves bring
until the level ends. Tests that drive the game themselves use the module's functions for it."""
import csv
import json
import os
import random
import subprocess
import unittest

from control import Game, open_level_selection

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
DESIGNED_LEVELS = range(1, 49)
# Where a piece is laid to be turned: near the top-left corner of the board's panel, off the
# silhouette, the tray and the buttons at every size.
BESIDE = (0.08, 0.08)
# How far a hand misses: the grab point on a piece and the drop point, in window pixels.
GRAB_MISS = 4
DROP_MISS = 3
# Frames after a touch for the piece's jump to settle; a drag lasts 0.2 s.
SETTLE = "step 6"
DRAG_SECONDS = 0.2
STEP = 45
# The course's first step comes a second after the board is ready; a step's bubble grows in after
# half a second, for 0.8 s, before its button can be pressed.
COURSE_START = "wait 1.2"
POP_IN = "wait 1.5"


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


def part(tree, name):
    return next((node for node in walk(tree) if node["name"] == name), None)


def shape(name):
    """Pieces of one shape share their name but for the number: LargeTriangle1, LargeTriangle2."""
    return name.rstrip("0123456789")


def definition_of(level):
    with open(os.path.join(RESOURCES, "Level", "Level_%d.json" % level), encoding="utf-8") as definition:
        return json.load(definition)


def designed_pieces(level):
    return sorted(piece["name"] for piece in definition_of(level)["pieces"])


def figure_name(level):
    """The English name of the level's figure, from its definition's key and the game's table."""
    with open(os.path.join(RESOURCES, "Localisation.csv"), encoding="utf-8", newline="") as table:
        texts = {row["KEY"]: row["English"] for row in csv.DictReader(table)}
    return texts[definition_of(level)["figure"]]


def turn_steps(rotation, target):
    """Steps of 45 degrees counter-clockwise (what a tap turns) from one angle to the other."""
    return round((target - rotation) / STEP) % (360 // STEP)


def shown_step(game):
    """The character panel of the tutorial step on screen (a course step, a boost's explanation or
    a story scene), or None while none is shown."""
    answer = game.send("dump Tutorial")
    if not answer["ok"] or not part(answer["object"], "Content")["active"]:
        return None
    content = part(answer["object"], "Content")
    return next((panel for panel in content["children"] if panel["name"].endswith("Mummy") and panel["active"]),
                None)


def tap_middle(game, node):
    x, y, w, h = node["rect"]
    game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))


def continue_a_shown_step(game, back=None):
    """Reads the step on screen, if any, and presses its button, or the back key or button when
    `back` names the command ("key escape", "pad b"); says whether there was one."""
    if shown_step(game) is None:
        return False
    game.send(POP_IN)
    if back is None:
        tap_middle(game, part(shown_step(game), "Continue"))
    else:
        game.send(back)
    game.send("step 2")
    if shown_step(game) is not None:
        raise AssertionError("the tutorial step stays on screen after its button")
    return True


def continue_the_course_start(game, back=None):
    """Once the board is ready: waits for the first step of level 1's course and continues it;
    says whether it came (it does not on the other levels)."""
    game.send(COURSE_START)
    return continue_a_shown_step(game, back)


class LevelFailed(Exception):
    pass


class Hand:
    """One player's hand on a running game; `touches` counts what it did."""

    def __init__(self, game, seed):
        self.game = game
        self.random = random.Random(seed)
        self.touches = {"drags": 0, "taps": 0, "wheel turns": 0}
        # Level 1's course has begun: each move may bring its next step.
        self.in_course = False

    def send(self, line):
        answer = self.game.send(line)
        if not answer.get("ok", False):
            raise AssertionError("%s: %s" % (line, answer))
        return answer

    def find(self, name):
        answer = self.game.send("dump " + name)
        return answer["object"] if answer["ok"] else None

    def miss(self, pixels):
        return self.random.uniform(-pixels, pixels), self.random.uniform(-pixels, pixels)

    def board(self):
        """The hint pieces (hidden, one per place) and the player pieces on the board."""
        board = self.find("Hint")
        hints = [pivot["children"][0] for pivot in board["children"] if "Pivot" in pivot["name"]]
        pieces = [child for child in board["children"] if child["tag"] == "Piece"]
        return hints, pieces

    def tray_pieces(self):
        return [child for child in self.find("PiecesContainer")["children"]
                if child["tag"] == "Piece" and child["active"]]

    def piece(self, name):
        """The player piece of that name, in the tray or on the board."""
        _, on_board = self.board()
        return next(p for p in on_board + self.tray_pieces() if p["name"] == name)

    def choose_pieces(self, hints):
        """For every place the tray piece of its name, or else one of its shape."""
        tray = {piece["name"]: piece for piece in self.tray_pieces()}
        chosen = {}
        for hint in hints:
            name = hint["name"] if hint["name"] in tray else next(
                (n for n in tray if shape(n) == shape(hint["name"])), None)
            if name is None:
                raise LevelFailed("no piece left in the tray for the place of %s" % hint["name"])
            chosen[hint["name"]] = tray.pop(name)["name"]
        return chosen

    def drag(self, start, end):
        """Grabs a few pixels off `start` and lets go the same distance off `end`."""
        dx, dy = self.miss(GRAB_MISS)
        self.send("drag %.1f %.1f %.1f %.1f %g" % (start[0] + dx, start[1] + dy, end[0] + dx, end[1] + dy,
                                                   DRAG_SECONDS))
        self.send(SETTLE)
        self.touches["drags"] += 1
        self.continue_the_course()

    def beside_the_board(self):
        left, top, width, height = self.find("BoardPanel")["rect"]
        return left + BESIDE[0] * width, top + BESIDE[1] * height

    def turn(self, name, target):
        """Turns the piece lying beside the board to the angle: taps turn it counter-clockwise,
        the wheel turned towards the player clockwise; a hand takes the shorter way."""
        for _ in range(8):
            piece = self.piece(name)
            steps = turn_steps(piece["rotation"], target)
            if steps == 0:
                return piece
            dx, dy = self.miss(GRAB_MISS)
            x, y = piece["screen"][0] + dx, piece["screen"][1] + dy
            if steps <= 4:
                self.send("tap %.1f %.1f" % (x, y))
                self.touches["taps"] += 1
            else:
                self.send("wheel %.1f %.1f %d" % (x, y, -STEP))
                self.touches["wheel turns"] += 1
            self.send(SETTLE)
            self.continue_the_course()
        raise LevelFailed("%s does not turn to %g (at %g)" % (name, target, self.piece(name)["rotation"]))

    def place(self, hint, name):
        """Brings the piece from the tray onto the hint's place; returns what went wrong or None."""
        piece = self.piece(name)
        if turn_steps(piece["rotation"], hint["rotation"]) != 0:
            self.drag(piece["screen"], self.beside_the_board())
            piece = self.turn(name, hint["rotation"])
        dx, dy = self.miss(DROP_MISS)
        self.drag(piece["screen"], (hint["screen"][0] + dx, hint["screen"][1] + dy))
        placed = self.piece(name)
        off = max(abs(placed["position"][i] - hint["position"][i]) for i in (0, 1))
        if off > 0.01:
            return "%s dropped %.1f px off the place of %s was not snapped (%.3f off)" % (
                name, max(abs(dx), abs(dy)), hint["name"], off)
        return None

    def play_board(self, level):
        """Places every piece of the board on the screen; returns the pieces that did not snap."""
        hints, _ = self.board()
        names = sorted(hint["name"] for hint in hints)
        if names != designed_pieces(level):
            raise LevelFailed("the board holds %s, not the pieces of level %d" % (names, level))
        chosen = self.choose_pieces(hints)
        problems = [self.place(hint, chosen[hint["name"]]) for hint in hints]
        return [problem for problem in problems if problem]

    def results(self, seconds=8):
        """The results dialog, once it shows; a story scene of the mummy before it is read and
        continued, as a player does."""
        for _ in range(int(seconds * 2)):
            results = self.find("LevelCompleted(Clone)")
            if results is not None and part(results, "Dialog")["active"]:
                self.in_course = False
                return results
            self.continue_a_step()
            self.send("wait 0.5")
        return None

    def continue_a_step(self):
        """Reads the tutorial step on screen, if any, and goes on; says whether there was one."""
        return continue_a_shown_step(self.game)

    def continue_the_course(self):
        """During level 1's course, the step the last move brought."""
        if self.in_course:
            self.continue_a_step()

    def begin_the_course(self):
        """On a board just ready: level 1's first step, read and continued when it comes."""
        self.send(COURSE_START)
        self.in_course = self.continue_a_step()
        return self.in_course

    def tap(self, node):
        tap_middle(self.game, node)

    def wait_for_the_board(self):
        for _ in range(20):
            overlay = self.find("LoadingOverlay")
            if self.game.send("scene")["scene"] == "Game" and overlay is not None and not overlay["active"]:
                return
            self.send("wait 0.25")
        raise AssertionError("the level did not open")

    def open_first_level(self):
        if self.game.send("scene")["scene"] == "Menu":
            open_level_selection(self.game)
        page = self.find("LevelsPage-1")
        buttons = next(child for child in page["children"] if child["name"] == "Buttons")
        self.tap(buttons["children"][0])
        self.wait_for_the_board()
        self.begin_the_course()

    def dismiss_the_rating_prompt(self):
        """After some levels the game asks for a rating over the results; a player says later."""
        prompt = self.find("GameFeedbackDialog(Clone)")
        if prompt is not None and part(prompt, "Dialog")["active"]:
            self.tap(part(prompt, "LaterButton"))
            self.send("wait 1")

    def next_level(self):
        self.dismiss_the_rating_prompt()
        self.tap(part(self.find("LevelCompleted(Clone)"), "NextButton"))
        self.send("wait 1")
        self.wait_for_the_board()


def check_level(level):
    """What the level checker says of the level's places (inside and overlap tests, holes, area)."""
    tool = os.path.join(os.path.dirname(os.environ["TANGRAM"]), "tangram-tool")
    done = subprocess.run([tool, "check-level", os.path.join(RESOURCES, "Level", "Level_%d.json" % level)],
                          capture_output=True, text=True, timeout=60)
    return (done.stdout + done.stderr).strip()


class DesignedLevels(unittest.TestCase):
    """Every designed level solved by hand in one window; subclasses name the window."""

    size = None

    def setUp(self):
        if self.size is None:
            raise unittest.SkipTest("a window size is chosen by the tests of one size")
        self.game = Game("--size", "%dx%d" % self.size)
        self.game.send("wait 1")

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def play_level(self, hand, level):
        """Plays the open level; returns what went wrong (empty when solved) and whether its
        results are up."""
        try:
            problems = hand.play_board(level)
        except LevelFailed as failure:
            problems = [str(failure)]
        results = hand.results()
        if results is None:
            return problems or ["every piece snapped but the results did not open"], False
        shown = part(results, "LevelName")["text"]
        if shown != "Level %d · %s" % (level, figure_name(level)):
            problems.append("the results show %r" % shown)
        return problems, True

    def finish_with_the_pyramid(self, hand):
        """A level not solved by hand is finished by the boost that solves the board, so that
        the levels after it are played too."""
        layout = self.game.send("dump Portrait")["object"]
        if not layout["active"]:
            layout = self.game.send("dump Landscape")["object"]
        hand.tap(part(layout, "Boost-pyramid"))
        hand.send("wait 1")
        return hand.results() is not None

    def test_every_designed_level_is_solved_by_hand(self):
        hand = Hand(self.game, seed=self.size[0])
        hand.open_first_level()
        rows = []
        failures = []
        for level in DESIGNED_LEVELS:
            counts = dict(hand.touches)
            problems, finished = self.play_level(hand, level)
            done = ", ".join("%d %s" % (hand.touches[kind] - counts[kind], kind) for kind in hand.touches)
            if problems:
                failures.append(level)
                finished = finished or self.finish_with_the_pyramid(hand)
                problems.append("check-level: " + check_level(level))
                problems.append("finished with the pyramid boost" if finished else "not finished")
            rows.append("level %2d at %dx%d: %s (%s)" % (level, *self.size, "; ".join(problems) or "solved", done))
            if not finished:
                break
            if level != DESIGNED_LEVELS[-1]:
                hand.send("wait 2")  # the entrance
                hand.next_level()
        table = "\n".join(rows)
        print("\n" + table)
        self.assertEqual(failures, [], table)
        self.assertEqual(len(rows), len(DESIGNED_LEVELS), table)
        self.assert_the_solved_tiles_name_their_figures(hand)

    def assert_the_solved_tiles_name_their_figures(self, hand):
        """Back on the level selection, the page of the last level names the figures of its
        tiles, all of them solved now."""
        hand.send("wait 2")  # the entrance
        hand.dismiss_the_rating_prompt()
        hand.tap(part(hand.find("LevelCompleted(Clone)"), "Close"))
        hand.send("wait 2")
        page = hand.find("LevelsPage-%d" % ((DESIGNED_LEVELS[-1] - 1) // 16 + 1))
        buttons = next(child for child in page["children"] if child["name"] == "Buttons")
        shown = {int(part(tile, "Name")["text"]): part(tile, "Figure")["text"] for tile in buttons["children"]}
        self.assertEqual(shown, {level: figure_name(level) for level in range(33, 49)})
