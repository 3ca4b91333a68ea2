"""scripts/check-layers on small trees: what it refuses, what it lets through."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-layers")


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, "src", rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckLayers(unittest.TestCase):
    def test_refuses_each_include_against_the_order_naming_file_and_line(self):
        cases = [
            ("shell/GameController.cpp", '#include "shell/X.h"\n#include "mine/boosts/BoostController.h"\n',
             "src/shell/GameController.cpp:2:"),
            ("engine/World.cpp", '#include "data/DataManager.h"\n', "src/engine/World.cpp:1:"),
            ("services/AudioController.cpp", '#include "shell/GameController.h"\n',
             "src/services/AudioController.cpp:1:"),
            ("mine/MineController.cpp", '\n#include "devtools/DeveloperStrip.h"\n', "src/mine/MineController.cpp:2:"),
            ("devtools/fakes/FakeClock.h", '#include "shell/GameServices.h"\n', "src/devtools/fakes/FakeClock.h:1:"),
            ("model/MineModel.cpp", "#include <SDL.h>\n", "src/model/MineModel.cpp:1:"),
            ("newfolder/Thing.cpp", '#include "engine/World.h"\n', "the folder newfolder/"),
        ]
        for rel, text, named in cases:
            with self.subTest(rel=rel):
                code, errors = run({rel: text})
                self.assertEqual(code, 1, errors)
                self.assertIn(named, errors)

    def test_lets_through_the_order_and_its_one_allowed_exception(self):
        code, errors = run({
            "mine/stations/ShaftLook.cpp": '#include "shell/BaseController.h"\n#include "progression/S.h"\n'
                                           "#include <SDL.h>\n",
            "services/AdsManager.h": '#include "shell/BaseController.h"\n',
            "devtools/gallery/BoostGallery.cpp": '#include "devtools/fakes/FakeClock.h"\n#include "mine/M.h"\n',
            "data/Table.cpp": '#include "engine/Log.h"\n#include "Local.h"\n#include <vector>\n',
        })
        self.assertEqual(code, 0, errors)


if __name__ == "__main__":
    unittest.main()
