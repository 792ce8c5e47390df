"""The account, leaderboard and friends' dialogs in each of the game's languages, as a player meets
them: the language is chosen in the settings panel's language dialog, then the sign-in, forgotten
password and sign-up dialogs, the leaderboard and its rewards, the invitation panel and the inbox
are opened, and after a new start on the same device the award dialog. Every keyed text of each
dialog shows the chosen language's entry of the tables, and each dialog is shot tall and wide
(SHOTS/languages/) to be looked at for texts that do not fit."""
import csv
import json
import os
import tempfile
import unittest

import hand_play
import online_play
import saves
from control import open_level_selection, seen_tutorial
from hand_play import walk
from online_play import OnlineTest

SHOTS = os.path.join(online_play.SHOTS, "languages")
RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
# Each with the long name of a friend, the kind that rows must make room for.
LANGUAGES = {"English": "Maximiliane", "German": "Bartholomäus", "French": "Marie-Josée",
             "Spanish": "Guadalupe Ana"}
SIZES = ((720, 1280), (1280, 720))


def table():
    """Key to texts by language; the game's table over the framework's, as the game reads them."""
    texts = {}
    for name in (os.path.join("Default", "Localisation.csv"), "Localisation.csv"):
        with open(os.path.join(RESOURCES, name), encoding="utf-8") as rows:
            for row in csv.DictReader(rows):
                texts.setdefault(row["KEY"], {}).update({k: v for k, v in row.items() if k != "KEY" and v})
    return texts


def keyed_texts(template):
    """(names from the dialog's root down, key) of each text of a template that has a key."""
    found = []

    def visit(value, path):
        if isinstance(value, dict):
            if "name" in value:
                path = path + [value["name"]]
            if isinstance(value.get("Key"), str) and value["Key"]:
                found.append((path, value["Key"]))
            for inner in value.values():
                visit(inner, path)
        elif isinstance(value, list):
            for inner in value:
                visit(inner, path)

    with open(os.path.join(RESOURCES, template + ".json"), encoding="utf-8") as source:
        visit(json.load(source), [])
    return found


def at(tree, path):
    """The node at a path of names below the tree's root (whose own name the path starts with)."""
    node = tree
    for name in path[1:]:
        node = next((child for child in node.get("children", []) if child["name"] == name), None)
        if node is None:
            return None
    return node


class DialogLanguages(OnlineTest):
    TEXTS = table()

    # What passes in the game between two looks for the server's answer.
    FRAME = "wait 0.25"

    def tap_in(self, game, tree, name):
        """Taps the first shown object of that name below the tree."""
        self.tap_shown(game, next((n for n in walk(tree) if n["name"] == name and n["active"]), None), name)

    def opened(self, game, name):
        """The dialog of that name: a copy of its template, or the scene's own while it shows."""
        for found in (self.find(game, name + "(Clone)"), self.find(game, name)):
            if found is not None and found["active"] and any(
                    node["name"] == "Panel" and node["active"] for node in walk(found)):
                return found
        return None

    def layout(self, game):
        return "Portrait" if self.find(game, "Portrait")["active"] else "Landscape"

    def look_at(self, game, language, template, ready=None):
        """Checks the open dialog's keyed texts and shoots it tall and wide."""
        name = os.path.basename(template)
        self.until(game, template, lambda: self.opened(game, name))
        if ready is not None:
            self.until(game, "%s ready" % template, ready)
        game.send("wait 0.8")
        dialog = self.opened(game, name)
        for path, key in keyed_texts(template):
            node = at(dialog, path)
            self.assertIsNotNone(node, "/".join(path))
            if not node["active"] or "text" not in node:
                continue
            self.assertEqual(node["text"], self.TEXTS[key][language], "%s in %s" % (key, language))
        self.shoot_tall_and_wide(game, name, language)

    @staticmethod
    def shoot_tall_and_wide(game, what, language):
        """Screenshots at both sizes; the game is tall again after them."""
        os.makedirs(SHOTS, exist_ok=True)
        for width, height in SIZES:
            game.send("resize %d %d" % (width, height))
            game.send("wait 0.8")
            game.send("screenshot " + os.path.join(SHOTS, "%s-%s-%dx%d.png" % (what, language, width, height)))
        game.send("resize 720 1280")
        game.send("wait 0.8")

    def close(self, game, name):
        game.send("key escape")
        self.until(game, "%s closed" % name, lambda: self.opened(game, name) is None)
        game.send("wait 0.6")

    def choose(self, game, language):
        self.tap_in(game, self.find(game, self.layout(game)), "SettingsButton")
        game.send("wait 0.6")
        panel = self.find(game, "SettingsContainer" + self.layout(game))
        self.tap_in(game, panel, "Language")
        game.send("wait 0.6")
        self.tap_in(game, self.find(game, "Language(Clone)"), language)
        game.send("step 2")
        self.tap_in(game, self.find(game, "Language(Clone)"), "OkButton")
        game.send("wait 0.6")

    def panel(self, game):
        return self.find(game, "SettingsContainer" + self.layout(game))

    def test_each_dialog_in_each_language(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                self.one_language(language)

    def one_language(self, language):
        folder = tempfile.mkdtemp(prefix="tangram-e2e-language-")
        self.folders.append(folder)
        seen_tutorial(folder)
        game = self.start_on(folder)
        self.choose(game, language)

        self.tap_in(game, self.panel(game), "SignIn")
        self.look_at(game, language, "Dialog/SignInDialog")
        self.tap_in(game, self.opened(game, "SignInDialog"), "ForgotPasswordButton")
        self.look_at(game, language, "Dialog/ForgotPassDialog")
        self.close(game, "ForgotPassDialog")
        if self.opened(game, "SignInDialog") is not None:
            self.close(game, "SignInDialog")
        self.tap_in(game, self.panel(game), "SignUp")
        self.look_at(game, language, "Dialog/SignUpDialog")
        self.close(game, "SignUpDialog")

        self.tap_in(game, self.panel(game), "Leaderboard")
        self.look_at(game, language, "Dialog/LeaderBoard")
        self.tap_in(game, self.opened(game, "LeaderBoard"), "InfoButton")
        self.look_at(game, language, "Dialog/LeaderboardRewardsDialog")
        self.close(game, "LeaderboardRewardsDialog")
        self.close(game, "LeaderBoard")

        self.tap_in(game, self.panel(game), "ClosePanel")
        game.send("wait 0.6")

        # A friend with a long name, whose code the player types into the invitation panel.
        friend = self.server.register("friend.%s@example.org" % language.lower(), LANGUAGES[language],
                                      "pass-of-a-friend")
        code = self.server.post("/v1/friends/code", {}, friend)["code"]
        open_level_selection(game)
        self.tap_in(game, self.find(game, "InviteButton"), "InviteButton")
        self.look_at(game, language, "Social/InvitePanel", ready=lambda: len(
            self.find(game, "Code").get("text") or "") == 10)
        panel = self.opened(game, "InvitePanel")
        self.tap_in(game, panel, "CodeField")
        game.send("type " + code)
        self.tap_in(game, panel, "AcceptButton")
        self.until(game, "a new friend", lambda: self.server.post("/v1/friends/list", {}, friend)["friends"])
        self.assertEqual(self.shoot_message(game, language, "friend-added"),
                         self.TEXTS["Invite.FriendAdded"][language].replace("{0}", LANGUAGES[language]))
        self.close(game, "InvitePanel")

        me = self.server.post("/v1/friends/list", {}, friend)["friends"][0]["id"]
        self.server.post("/v1/requests/send", {"type": "asklife", "to": [me]}, friend)
        self.server.post("/v1/requests/send", {"type": "sendlife", "to": [me]}, friend)
        self.tap_in(game, self.find(game, self.layout(game)), "InboxButton")
        self.look_at(game, language, "Social/Inbox", ready=lambda: len(self.rows(game)) == 2)
        self.assertEqual(sorted(self.rows(game)), sorted(
            self.TEXTS[key][language] for key in ("Messages.AskLifeTitle", "Messages.SendLifeTitle")))
        self.close(game, "Inbox")
        self.quit(game)

        # An award waits for the next start, which keeps the chosen language. Awards come to a
        # player signed in (a device account's cold start restores nothing and asks for none).
        saves.prefs(folder, "set", "ProfileUserId", "string", me)
        self.server.admin("grant-award", me, '{"boosterPack": {"key": "scrab", "amount": 2}, "coins": 500}')
        game = self.start_on(folder)
        self.look_at(game, language, "Dialog/AwardDialog")
        award = self.opened(game, "AwardDialog")
        self.assertIn(self.TEXTS["Awards.Coins"][language].replace("{0}", "500"),
                      [node.get("text") for node in walk(award) if node["active"]])

    def rows(self, game):
        """The titles of the inbox's rows."""
        return [hand_play.part(row, "Title")["text"] for row in walk(self.find(game, "Inbox"))
                if row["name"].startswith("MessageRow") and row["active"]]

    def shoot_message(self, game, language, what):
        """The information dialog that opened, tall and wide, closed with its button; its text."""
        self.until(game, what, lambda: self.find(game, "GeneralMessageOkButton(Clone)"))
        game.send("wait 0.8")
        text = hand_play.part(self.find(game, "GeneralMessageOkButton(Clone)"), "ph_Text")["text"]
        self.shoot_tall_and_wide(game, what, language)
        self.tap_in(game, self.find(game, "GeneralMessageOkButton(Clone)"), "OkButton")
        game.send("wait 0.6")
        return text


if __name__ == "__main__":
    unittest.main()
