"""The game over a copy of its content with one mistake put in: a value of the wrong type, a
template that includes itself, a scene nested far too deep. Each is one warning naming the file,
and the game goes on playing."""
import json
import os
import shutil
import tempfile
import unittest

import control


def source_resources():
    return os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                        "resources")


class DamagedResources(unittest.TestCase):
    def setUp(self):
        # An installed layout, so that the program finds the damaged copy beside itself.
        self.prefix = tempfile.TemporaryDirectory(prefix="tangram-damaged-")
        program = os.path.join(self.prefix.name, "bin", "tangram")
        os.makedirs(os.path.dirname(program))
        try:
            os.link(control.tangram_path(), program)
        except OSError:
            shutil.copy2(control.tangram_path(), program)
        self.resources = os.path.join(self.prefix.name, "share", "tangram", "resources")
        shutil.copytree(source_resources(), self.resources)
        self.saved = os.environ["TANGRAM"]
        os.environ["TANGRAM"] = program

    def tearDown(self):
        os.environ["TANGRAM"] = self.saved
        self.prefix.cleanup()

    def edit(self, name, change):
        path = os.path.join(self.resources, name)
        with open(path) as file:
            text = file.read()
        with open(path, "w") as file:
            file.write(change(text))

    def play(self):
        """Opens the level selection (at start and once more) and pages through it; returns the
        warnings."""
        code, answers, log = control.run_script(
            ["wait 1", "scene Levels", "step 30", "scene Levels", "step 30", "drag 600 640 100 640", "step 30",
             "scene", "quit"])
        self.assertEqual(code, 0, log[-2000:])
        self.assertTrue(all(json.loads(answer)["ok"] for answer in answers), answers)
        self.assertEqual(json.loads(answers[-2])["scene"], "Levels")
        return [line for line in log.splitlines() if line.startswith("[warning]")]

    def test_a_value_of_the_wrong_type_is_one_line_per_load(self):
        def name_is_a_number(text):
            scene = json.loads(text)
            scene["children"][0]["name"] = 5
            return json.dumps(scene)
        self.edit("Scenes/Levels.json", name_is_a_number)
        warnings = self.play()
        self.assertTrue(warnings, "the mistake is reported")
        for line in warnings:
            self.assertIn('Scenes/Levels: "name" of', line)

    def test_a_template_that_includes_itself_is_left_out_with_one_line(self):
        def include_itself(text):
            page = json.loads(text)
            page.setdefault("children", []).extend(
                [{"template": "Levels/LevelsPage"}, {"template": "Levels/LevelsPage"}])
            return json.dumps(page)
        self.edit("Levels/LevelsPage.json", include_itself)
        warnings = self.play()
        self.assertTrue(warnings)
        self.assertTrue(all("includes itself" in line for line in warnings), warnings)
        # Two loads of six pages: one line for each page built, not one per inclusion.
        self.assertLessEqual(len(warnings), 12, warnings)

    def test_a_scene_nested_far_too_deep_is_refused_as_damaged(self):
        self.edit("Scenes/Levels.json",
                  lambda text: text[:-1] + ', "deep": ' + "[" * 100000 + "]" * 100000 + "}")
        code, answers, log = control.run_script(["step 5", "scene Levels", "step 5", "scene", "quit"])
        self.assertEqual(code, 0, log[-2000:])
        self.assertIn("nested deeper than 256 levels", log)


if __name__ == "__main__":
    unittest.main()
