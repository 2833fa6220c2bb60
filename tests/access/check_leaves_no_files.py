"""Running the bus checks writes nothing beside its own sources (no
bytecode caches of its modules), so a test run leaves the work tree as it was,
whatever the environment says about bytecode."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def files_under(folder):
    return {os.path.relpath(os.path.join(root, name), folder)
            for root, dirs, names in os.walk(folder) for name in dirs + names}


CHECKS = ("screen_reader_check.py", "ads_check.py")

with tempfile.TemporaryDirectory() as folder:
    for check in CHECKS:
        shutil.copy(os.path.join(HERE, check), folder)
    shutil.copytree(os.path.join(HERE, "screenreader"), os.path.join(folder, "screenreader"),
                    ignore=shutil.ignore_patterns("__pycache__"))
    before = files_under(folder)
    environment = {k: v for k, v in os.environ.items() if k != "PYTHONDONTWRITEBYTECODE"}
    for check in CHECKS:
        # Without an app each loads its modules, prints how it is called and ends with 2.
        result = subprocess.run([sys.executable, os.path.join(folder, check)],
                                env=environment, capture_output=True, text=True)
        if result.returncode != 2:
            print(f"{check} without an app ended with {result.returncode}, not 2:\n{result.stderr}")
            sys.exit(1)
    written = sorted(files_under(folder) - before)
    if written:
        print("the checks wrote beside their sources: " + ", ".join(written))
        sys.exit(1)
print("the checks wrote nothing beside their sources")
