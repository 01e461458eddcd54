#!/usr/bin/env python3
"""scripts/check_includes on a small tree: it reports exactly the planted forbidden
includes (the lines marked FORBIDDEN) and passes once they are gone."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_includes")
FORBIDDEN = "// FORBIDDEN"

TREE = {
    # The engine: a module may include its own internals; never the game.
    "platform/physics/collider.h": ['#include "platform/physics/internal/physics_object.h"', "#include <memory>"],
    "platform/physics/internal/physics_object.h": [],
    "platform/physics/internal/physics_world.h": [],
    "platform/core/world.h": [],
    "platform/core/world.cpp": [
        '#include "platform/core/world.h"',
        "#include <nlohmann/json.hpp>",
        '// #include "gameplay/core/Globals.h"  (a comment includes nothing)',
        '#include "gameplay/core/Globals.h"' + FORBIDDEN,
        '#include "tests/support/scenario.h"' + FORBIDDEN,
    ],
    # The game: its own folder, platform/, the named crossings, the standard library.
    "gameplay/core/Globals.h": [],
    "gameplay/level/Builder.h": [],
    "gameplay/level/Builder.cpp": [
        '#include "Builder.h"',
        '#include "gameplay/core/Globals.h"',
        '#include "interface/wallet/PointPopUpManager.h"',
        '#include "services/gameops/RemoteConfig.h"',
        "#include <vector>",
        '#include "platform/physics/internal/physics_world.h"' + FORBIDDEN,
        '#include "../../platform/physics/internal/physics_world.h"' + FORBIDDEN,
        '#include "interface/reward/MenuManager.h"' + FORBIDDEN,
        '#include "services/ads/BannerAdUnit.h"' + FORBIDDEN,
        '#include "shop/items/ShopItem.h"' + FORBIDDEN,
        '#include "tests/support/scenario.h"' + FORBIDDEN,
        "#include <btBulletDynamicsCommon.h>" + FORBIDDEN,
    ],
    "services/ads/RewardedAdUnit.cpp": [
        '#include "gameplay/core/Globals.h"',
        '#include "gameplay/level/Builder.h"' + FORBIDDEN,
    ],
    "interface/wallet/PointPopUpManager.h": ['#include "gameplay/level/Builder.h"'],
    "shop/items/ShopItem.cpp": [
        '#include "gameplay/core/Globals.h"',
        '#include "interface/wallet/PointPopUpManager.h"' + FORBIDDEN,
        "#include <SDL.h>" + FORBIDDEN,
    ],
    "scenes/game_scene.cpp": [
        '#include "shop/items/ShopItem.h"',
        '#include "platform/core/world.h"' + FORBIDDEN,
    ],
    "app/game_app.cpp": ['#include "platform/core/world.h"', '#include "scenes/scenes.h"'],
    "app/test_player.cpp": ['#include "platform/core/world.h"' + FORBIDDEN],
    # Around the game: anything but another module's internals.
    "tests/platform/physics/world_test.cpp": [
        '#include "platform/physics/internal/physics_world.h"',
        '#include "platform/core/world.h"',
        '#include "gameplay/level/Builder.h"',
    ],
    "tests/gameplay/level/builder_test.cpp": [
        '#include "platform/physics/internal/physics_world.h"' + FORBIDDEN,
    ],
    "tools/levelgen/main.cpp": ['#include "platform/core/world.h"' + FORBIDDEN],
}


def write_tree(root, keep_forbidden):
    for path, lines in TREE.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.writelines(line + "\n" for line in lines if keep_forbidden or FORBIDDEN not in line)


def planted():
    return {f"{path}:{n}" for path, lines in TREE.items() for n, line in enumerate(lines, 1) if FORBIDDEN in line}


def run_checker(root):
    return subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)


class CheckIncludes(unittest.TestCase):
    def test_reports_exactly_the_planted_includes(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, keep_forbidden=True)
            os.makedirs(os.path.join(root, "editor"))
            open(os.path.join(root, "editor", "tool.cpp"), "w").close()
            result = run_checker(root)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        reported = {line.split(": ")[0] for line in result.stdout.splitlines()}
        self.assertEqual(reported, planted() | {"editor/tool.cpp"})

    def test_passes_once_they_are_gone(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, keep_forbidden=False)
            result = run_checker(root)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
