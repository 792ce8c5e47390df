"""Plays levels with the keyboard only, as a player who cannot drag does: Tab until the wanted
piece shows the focus ring, Enter to pick it up, Q / E to turn it the shorter way, the arrows
(Shift for the large steps) to bring it over its place, and Enter to drop it. Which piece has the
focus is read from the ring, as a player sees it: the piece whose window rectangle the ring
surrounds."""
import hand_play

LARGE = 1.0  # world units of a Shift+arrow step and of an arrow step
SMALL = 0.1
SETTLE = "step 6"


def rect_distance(a, b):
    return sum(abs(a[i] - b[i]) for i in range(4))


class KeyHand(hand_play.Hand):
    """A hand on the keyboard; `keys` counts the keys pressed."""

    BACK = "key escape"

    def __init__(self, game, seed, key_command="key"):
        super().__init__(game, seed)
        self.keys = 0
        self.key_command = key_command

    def key(self, name, times=1):
        for _ in range(times):
            self.send("key " + name)
            self.keys += 1
            self.continue_the_course()

    def continue_a_step(self):
        """The back key goes on from a tutorial step: the keyboard has no pointer for its button."""
        return hand_play.continue_a_shown_step(self.game, back=self.BACK)

    def continue_the_course(self):
        # What a key did reaches the course a frame later.
        if self.in_course:
            self.send("step 2")
            self.continue_a_step()

    def pieces(self):
        _, on_board = self.board()
        return on_board + self.tray_pieces()

    def focused(self):
        """The name of the piece inside the focus ring, or None while no ring shows."""
        ring = self.find("FocusRing")
        if ring is None or not ring["active"]:
            return None
        return min(self.pieces(), key=lambda piece: rect_distance(piece["rect"], ring["rect"]))["name"]

    def focus(self, name):
        for _ in range(2 * len(self.pieces()) + 1):
            self.next_piece()
            if self.focused() == name:
                return
        raise hand_play.LevelFailed("Tab never reaches %s" % name)

    def next_piece(self):
        self.key("tab")

    def pick_up(self):
        self.key("enter")

    def drop(self):
        self.key("enter")

    def turn_left(self, times):
        self.key("q", times)

    def turn_right(self, times):
        self.key("e", times)

    def move(self, axis, steps, large):
        names = (("left", "right"), ("down", "up"))[axis]
        self.key(("shift+" if large else "") + names[steps > 0], abs(steps))

    def turn(self, name, target):
        """The shorter way round; looked at again after each key, as a tutorial step on screen
        holds the piece still until it is continued."""
        for _ in range(8):
            steps = hand_play.turn_steps(self.piece(name)["rotation"], target)
            if steps == 0:
                return
            if steps <= 4:
                self.turn_left(1)
            else:
                self.turn_right(1)

    def bring_over(self, name, target):
        """Arrow steps from where the piece is to the target, world units; again from where it
        got to, in case the screen's edge held it back."""
        for _ in range(3):
            position = self.piece(name)["position"]
            done = True
            for axis in (0, 1):
                distance = target[axis] - position[axis]
                large = int(distance / LARGE)
                small = round((distance - large * LARGE) / SMALL)
                if large:
                    self.move(axis, large, True)
                if small:
                    self.move(axis, small, False)
                done = done and not large and not small
            if done:
                return

    def place(self, hint, name):
        self.focus(name)
        self.pick_up()
        self.send(SETTLE)
        self.turn(name, hint["rotation"])
        self.bring_over(name, hint["position"])
        self.drop()
        self.send(SETTLE)
        placed = self.piece(name)
        off = max(abs(placed["position"][i] - hint["position"][i]) for i in (0, 1))
        if off > 0.01 or placed["rotation"] % 360 != hint["rotation"] % 360:
            return "%s dropped by the keys was not snapped onto %s (%.3f off, at %g not %g)" % (
                name, hint["name"], off, placed["rotation"], hint["rotation"])
        return None


class PadHand(KeyHand):
    """A hand on a gamepad: the right shoulder chooses the next piece, A picks it up and drops
    it, X and Y turn it, the left stick carries it (at the stick's speed, a frame at a time) and
    the pad's arrows set it right by small steps."""

    STICK_SPEED = 4.0  # world units a second at full deflection
    FRAMES_PER_SECOND = 60

    BACK = "pad b"

    def pad(self, name, times=1):
        for _ in range(times):
            self.send("pad " + name)
            self.keys += 1
            self.continue_the_course()

    def next_piece(self):
        self.pad("rightshoulder")

    def pick_up(self):
        self.pad("a")

    def drop(self):
        self.pad("a")

    def turn_left(self, times):
        self.pad("x", times)

    def turn_right(self, times):
        self.pad("y", times)

    def move(self, axis, steps, large):
        if not large:
            self.pad(("dpleft", "dpright", "dpdown", "dpup")[2 * axis + (steps > 0)], abs(steps))
            return
        # The stick held over whole frames: the first frame is the axis command's own.
        frames = round(abs(steps) * LARGE * self.FRAMES_PER_SECOND / self.STICK_SPEED)
        deflection = 1 if steps > 0 else -1
        name, sign = (("leftx", 1), ("lefty", -1))[axis]  # a stick's y is positive down
        self.send("pad axis %s %d" % (name, sign * deflection))
        if frames > 1:
            self.send("step %d" % (frames - 1))
        self.send("pad axis %s 0" % name)
        self.keys += 2
