"""The throw-away installation root that bench/desktop and scripts/crash-saves start the program on."""

import json
import os
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def make_program_root(root):
    """Fills the folder `root` with the program's own files linked in and a completed first run."""
    for folder in ("src/qml", "src/plugins", "src/themes", "assets/images", "assets/locales"):
        source = os.path.join(ROOT, folder)
        if os.path.exists(source):
            os.makedirs(os.path.dirname(os.path.join(root, folder)), exist_ok=True)
            os.symlink(source, os.path.join(root, folder))
    if os.path.isdir(os.path.join(ROOT, "assets/audio")):
        shutil.copytree(os.path.join(ROOT, "assets/audio"), os.path.join(root, "assets/audio"))
    os.makedirs(os.path.join(root, "configs"))
    with open(os.path.join(root, "configs", "configs.json"), "w", encoding="utf-8") as file:
        json.dump({"app": {"tutorial_completed": True, "no_logs": True}, "locale": {"language": "en_US"}}, file)
    return root
