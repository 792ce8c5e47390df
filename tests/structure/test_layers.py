"""The source tree's layers: a file includes only from its own layer or the layers below it, and
no two folders of the game include each other, directly or round about. The layers, bottom up,
are written in the README."""
import collections
import os
import re
import sys
import unittest

SOURCE = os.environ.get("TANGRAM_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# Bottom up; a file or folder not named here belongs to the layer of its folder. The puzzle's
# parts come below the progression, whose rules and results the level play uses.
LAYERS = [
    ["platform/log"],
    ["platform/geometry", "platform/tween", "platform/input"],
    ["platform/sdl"],
    ["platform/engine"],
    ["platform/services"],
    ["velmora"],
    ["puzzle"],
    ["progression"],
    ["puzzle/level_play"],
    ["online"],
    ["shell"],
    ["app", "tools", "bench", "fuzz"],
]

# Folder knots known and not yet untied, each with its reason; nothing may join them.
KNOWN_KNOTS = [
    # The framework's game manager owns the item managers, and the items read its settings.
    {"velmora/game_structure", "velmora/game_structure/characters", "velmora/game_structure/game",
     "velmora/game_structure/game_items", "velmora/game_structure/levels",
     "velmora/game_structure/players", "velmora/game_structure/worlds"},
]


def layer_of(path):
    """The layer of a file (its path without the ending) or a folder, by its longest named prefix."""
    best = None
    for index, names in enumerate(LAYERS):
        for name in names:
            if (path == name or path.startswith(name + "/")) and (best is None or len(name) > len(best[1])):
                best = (index, name)
    return best[0] if best else None


def node_of(folder):
    """What a knot is made of: the framework's areas split into their data and their components;
    elsewhere the first two levels of folders."""
    parts = folder.split("/")
    if parts[0] == "velmora":
        if "components" in parts:
            return "/".join(parts[:parts.index("components") + 1])
        if len(parts) > 1 and parts[1] in ("game_structure", "ui"):
            return "/".join(parts[:3])
    return "/".join(parts[:2])


def includes(source):
    """(including file, including folder, included header) for every quoted include."""
    for top in ["platform", "velmora", "puzzle", "progression", "online", "shell", "app", "tools", "bench", "fuzz"]:
        for folder, _, files in os.walk(os.path.join(source, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for header in INCLUDE.findall(text.read()):
                        yield os.path.relpath(path, source), os.path.relpath(folder, source), header


def upward_includes(source):
    found = []
    for path, _, header in includes(source):
        own, target = layer_of(os.path.splitext(path)[0]), layer_of(os.path.splitext(header)[0])
        if own is not None and target is not None and target > own:
            found.append("%s includes %s" % (path, header))
    return sorted(set(found))


def knots(source):
    edges = collections.defaultdict(set)
    for _, folder, header in includes(source):
        target = os.path.dirname(header)
        if layer_of(target) is None or not target:
            continue
        a, b = node_of(folder), node_of(target)
        if a != b:
            edges[a].add(b)
    # Tarjan's strongly connected components, without recursion.
    index, low, stack, on_stack, result, counter = {}, {}, [], set(), [], [0]
    for start in sorted(set(edges) | {b for bs in edges.values() for b in bs}):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.add(member)
                    if member == node:
                        break
                if len(component) > 1:
                    result.append(component)
    return result


class Layers(unittest.TestCase):
    def test_no_file_includes_from_a_layer_above_its_own(self):
        self.assertEqual(upward_includes(SOURCE), [])

    def test_no_folders_include_each_other(self):
        unknown = [sorted(knot) for knot in knots(SOURCE) if knot not in KNOWN_KNOTS]
        self.assertEqual(unknown, [])

    def test_an_upward_include_and_a_knot_are_found(self):
        # A small tree of its own: the platform reaching into the game, and two game folders
        # that include each other.
        import tempfile
        with tempfile.TemporaryDirectory() as tree:
            def write(path, text):
                os.makedirs(os.path.dirname(os.path.join(tree, path)), exist_ok=True)
                with open(os.path.join(tree, path), "w") as file:
                    file.write(text)
            write("platform/engine/world.h", '#include "puzzle/pieces/piece.h"\n')
            write("puzzle/pieces/piece.h", '#include "puzzle/placement/judge.h"\n')
            write("puzzle/placement/judge.h", '#include "puzzle/pieces/piece.h"\n')
            write("progression/levels/rules.h", '#include "puzzle/pieces/piece.h"\n')
            self.assertEqual(upward_includes(tree), ["platform/engine/world.h includes puzzle/pieces/piece.h"])
            self.assertEqual(knots(tree), [{"puzzle/pieces", "puzzle/placement"}])


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--report":
        print("\n".join(upward_includes(SOURCE)))
        for knot in knots(SOURCE):
            print("knot:", sorted(knot))
    else:
        unittest.main()
