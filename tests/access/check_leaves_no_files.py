"""Running the screen-reader check writes nothing beside its own sources (no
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


with tempfile.TemporaryDirectory() as folder:
    shutil.copy(os.path.join(HERE, "screen_reader_check.py"), folder)
    shutil.copytree(os.path.join(HERE, "screenreader"), os.path.join(folder, "screenreader"),
                    ignore=shutil.ignore_patterns("__pycache__"))
    before = files_under(folder)
    environment = {k: v for k, v in os.environ.items() if k != "PYTHONDONTWRITEBYTECODE"}
    # Without an app it loads its modules, prints how it is called and ends with 2.
    result = subprocess.run([sys.executable, os.path.join(folder, "screen_reader_check.py")],
                            env=environment, capture_output=True, text=True)
    if result.returncode != 2:
        print(f"the check without an app ended with {result.returncode}, not 2:\n{result.stderr}")
        sys.exit(1)
    written = sorted(files_under(folder) - before)
    if written:
        print("the check wrote beside its sources: " + ", ".join(written))
        sys.exit(1)
print("the check wrote nothing beside its sources")
