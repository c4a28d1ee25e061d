#!/usr/bin/python3
"""Reads Huelark's screens as a screen reader does, over AT-SPI, and fails when a
visible control lacks a role or a name in the language in effect.

Usage: tst_accessible_names.py --app BUILD/app/huelark --cli BUILD/cli/huelark-cli --catalogues SOURCE/i18n

Runs on its own X server (Xvfb) and private session bus (dbus-run-session), so
it needs no desktop and leaves none behind. In each language (English, Italian)
the program runs three times: with a fresh data folder, walked through every
screen by the accessible action a screen reader offers (Press; a pointer click
only where a control has none, the picker's square; the Delete key on a row);
with a damaged palette store, for its notice; and with no data folder, for the
window a failed start-up shows.

Debian's own python3 carries pyatspi: run it with /usr/bin/python3.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

INNER = "HUELARK_A11Y_SESSION"

# Roles a user acts on; a control with a Press action counts too.
INTERACTIVE_ROLES = {
    "push button", "push button menu", "toggle button", "check box", "radio button",
    "page tab", "text", "entry", "password text", "combo box", "slider", "spin button",
    "list item", "menu item", "check menu item", "radio menu item", "link", "tree item",
}
# Roles that say nothing about what a control is.
ROLELESS = {"unknown", "filler", "panel", "redundant object", "invalid"}
# The Material icon font draws its glyphs at private-use code points.
GLYPHS = re.compile("[\ue000-\uf8ff\\s]*")
TIMEOUT = 30.0


def start_x_server():
    """Xvfb on a display of its own: a random one well above those that
    xvfb-run and desktops take, another if that one is in use."""
    rng = random.Random()
    for _ in range(20):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", f":{rng.randrange(1000, 30000)}", "-displayfd", str(write_end),
                                 "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_pipe:
            display = display_pipe.readline().strip()
        if display:
            return xvfb, display
        xvfb.wait()
    sys.exit("Xvfb did not start")


def start_session(argv):
    """Starts Xvfb on a free display, then this script again on a private
    session bus; returns that run's status."""
    xvfb, display = start_x_server()
    # The accessibility bus puts its socket in the runtime folder (else in
    # ~/.cache, by display number, where an earlier run's may linger): a
    # private one keeps runs apart.
    runtime = tempfile.mkdtemp(prefix="huelark-a11y-runtime-")
    env = dict(os.environ, DISPLAY=":" + display, XDG_RUNTIME_DIR=runtime, **{INNER: "1"})
    try:
        return subprocess.call(["dbus-run-session", "--", sys.executable, *argv], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def start_accessibility_bus():
    """Qt waits for the accessibility bus but does not start it: asking the
    session bus for its address does."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 10000, None)


class Catalogues:
    """The program's texts in both languages, as patterns (a placeholder
    matches anything), to tell which language a name is in."""

    def __init__(self, folder):
        english = self.read(os.path.join(folder, "huelark_en.ts"))
        italian = self.read(os.path.join(folder, "huelark_it.ts"))
        self.only = {"en": [], "it": []}
        for key, text in english.items():
            other = italian.get(key)
            # A text that is mostly placeholders ("%1 in %2") would match
            # anything: only texts with a word of their own tell a language.
            if other is None or other == text or not (self.worded(text) and self.worded(other)):
                continue
            self.only["en"].append((key, self.pattern(text), self.pattern(other)))
            self.only["it"].append((key, self.pattern(other), self.pattern(text)))

    @staticmethod
    def read(path):
        texts = {}
        for message in ElementTree.parse(path).getroot().iter("message"):
            forms = [form.text for form in message.iter("numerusform")]
            translation = message.find("translation")
            texts[message.get("id")] = forms[0] if forms else (translation.text or "")
        return texts

    @staticmethod
    def worded(text):
        return re.search(r"[^\W\d_]{4,}", re.sub(r"%(?:\d|n)", " ", text)) is not None

    @staticmethod
    def pattern(text):
        parts = re.split(r"%(?:\d|n)", text)
        return re.compile("^" + ".+".join(re.escape(part) for part in parts) + "$")

    def foreign_text(self, name, language, data_names):
        """The id of a text of the other language that `name`, or a part of
        it between commas and colons (a name put together from texts), is;
        None when there is none. A palette entry's own name ("Background") is
        data, the same in every language, not a text."""
        other = "it" if language == "en" else "en"
        for part in [name, *re.split(r"[,:] ", name)]:
            if part in data_names:
                continue
            for key, pattern, own in self.only[other]:
                if pattern.match(part) and not own.match(part):
                    return key
        return None


class Screens:
    """The running program seen through AT-SPI."""

    def __init__(self, pyatspi, process, language, catalogues, data_names):
        self.pyatspi = pyatspi
        self.data_names = data_names
        self.process = process
        self.language = language
        self.catalogues = catalogues
        self.problems = []
        self.checked = 0
        self.app = self._wait(self._find_app, "the program on the accessibility bus")

    def _find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
            except Exception:  # an application that just left the bus
                continue
        return None

    def _wait(self, probe, what):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"the program ended while waiting for {what}")
            try:
                found = probe()
            except Exception:  # the tree changed under the walk: look again
                found = None
            if found:
                return found
            time.sleep(0.05)
        try:
            shown = "\n".join(f"  {role} {name!r}" for _, role, name in self.nodes())
        except Exception:
            shown = "  (the tree could not be read)"
        raise RuntimeError(f"timed out waiting for {what}; showing:\n{shown}")

    @staticmethod
    def _poll(probe, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if probe():
                return True
            time.sleep(0.05)
        return False

    def nodes(self):
        """Every showing node: (accessible, role, name)."""
        found = []

        def walk(node):
            state = node.getState()
            if not state.contains(self.pyatspi.STATE_SHOWING):
                return
            found.append((node, node.getRoleName(), node.name or ""))
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child is not None:
                    walk(child)

        for index in range(self.app.childCount):
            window = self.app.getChildAtIndex(index)
            if window is not None:
                walk(window)
        return found

    @staticmethod
    def actions(node):
        try:
            action = node.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(index) for index in range(action.nActions)]

    def find(self, role, name):
        """The showing control of that role and name, once there is one."""
        def probe():
            for node, node_role, node_name in self.nodes():
                if role in (None, node_role) and (node_name == name if isinstance(name, str) else name.match(node_name)):
                    return node
            return None
        return self._wait(probe, f"{role} {name!r}")

    def gone(self, role, name):
        def probe():
            return all(not (r == role and n == name) for _, r, n in self.nodes()) or None
        self._wait(probe, f"{role} {name!r} to go")

    def settle(self):
        """Waits until two reads of the tree agree (transitions have ended)."""
        previous = None

        def probe():
            nonlocal previous
            snapshot = [(role, name) for _, role, name in self.nodes()]
            same = snapshot == previous
            previous = snapshot
            if not same:
                time.sleep(0.1)
            return same
        self._wait(probe, "the screen to settle")

    def press(self, role, name):
        self.do(self.find(role, name), "Press")

    def focus(self, role, name):
        node = self.find(role, name)
        node.queryComponent().grabFocus()
        self._wait(lambda: node.getState().contains(self.pyatspi.STATE_FOCUSED), f"{role} {name!r} to take focus")

    def key(self, keysym):
        """A key press and release, as the keyboard would send it."""
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)

    def click(self, role, name):
        """A pointer click in the middle of a control without a Press action."""
        node = self.find(role, name)
        extents = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.pyatspi.Registry.generateMouseEvent(extents.x + extents.width // 2,
                                                 extents.y + extents.height // 2, "b1c")

    def check(self, screen):
        """Every showing control has a role and a name, in this language; no
        name is made of icon glyphs alone. A control scrolled out of the
        window is brought into view by focusing it, as Tab would, and read too."""
        self.settle()
        count = 0
        for node, role, name in self.nodes():
            count += self.check_node(screen, node, role, name)
        for node in self.out_of_view():
            role = node.getRoleName()
            self.do(node, "SetFocus")
            # One in a hidden part of the screen (the generator's list behind
            # its audit) never comes into view.
            if self._poll(lambda: node.getState().contains(self.pyatspi.STATE_SHOWING), 1.0):
                count += self.check_node(screen, node, role, node.name or "")
        self.checked += count
        print(f"  {screen}: {count} controls", flush=True)

    def out_of_view(self):
        """The controls that lie below or above the window: the children of
        showing nodes that are not showing themselves and whose place is
        outside the window (a hidden control keeps its place inside)."""
        frame = self.app.getChildAtIndex(0).queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        found = []
        for parent, _, _ in self.nodes():
            for index in range(parent.childCount):
                node = parent.getChildAtIndex(index)
                if node is None or node.getState().contains(self.pyatspi.STATE_SHOWING):
                    continue
                actions = self.actions(node)
                role = node.getRoleName()
                if "SetFocus" not in actions or role == "page tab" \
                        or not (role in INTERACTIVE_ROLES or "Press" in actions):
                    continue
                try:
                    box = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
                except NotImplementedError:  # nothing on screen at all
                    continue
                if box.y >= frame.y + frame.height or box.y + box.height <= frame.y:
                    found.append(node)
        return found

    def do(self, node, action_name):
        action = node.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if action_name not in names:
            raise RuntimeError(f"{node.getRoleName()} {node.name!r} has no {action_name} action: {names}")
        action.doAction(names.index(action_name))

    def check_node(self, screen, node, role, name):
        """Reports what a control lacks; 1 when it is one to count, else 0."""
        actions = self.actions(node)
        interactive = role in INTERACTIVE_ROLES or "Press" in actions
        if name and GLYPHS.fullmatch(name):
            self.problems.append(f"{screen}: a {role} named only by icon glyphs {name!r}")
            return 0
        if role == "alert" and not name.strip():
            self.problems.append(f"{screen}: a notice that says nothing")
        if not interactive:
            return 0
        if role in ROLELESS:
            self.problems.append(f"{screen}: a control without a role ({role}) named {name!r}")
        if not name.strip() or GLYPHS.fullmatch(name):
            self.problems.append(f"{screen}: a {role} without a name")
            return 1
        foreign = self.catalogues.foreign_text(name, self.language, self.data_names)
        if foreign:
            self.problems.append(f"{screen}: a {role} named {name!r}, text {foreign} of the other language")
        if role == "slider":
            try:
                value = node.queryValue()
                if not value.minimumValue <= value.currentValue <= value.maximumValue \
                        or value.minimumValue == value.maximumValue:
                    self.problems.append(f"{screen}: the slider {name!r} tells {value.currentValue} in a range "
                                         f"of {value.minimumValue} to {value.maximumValue}")
            except NotImplementedError:
                self.problems.append(f"{screen}: the slider {name!r} tells no value")
        return 1


def palette_entry_names(cli_path, language):
    """The names the generators give a palette's entries, as the command
    line prints them."""
    names = set()
    for kind in ("high-fidelity", "standard", "contrast-pairs"):
        printed = subprocess.run([cli_path, "palette", "--kind", kind, "--second", "F44336", "--lang", language,
                                  "2196F3"], check=True, capture_output=True, text=True).stdout
        names.update(entry["name"] for entry in json.loads(printed) if "name" in entry)
    return names


def damage_store(folder, cli_path):
    """A store of three palettes whose second frame no longer reads: the
    third, intact after it, makes it damage rather than a torn last write."""
    sizes = []
    path = os.path.join(folder, "palette_items.hls")
    for name in ("Blues", "Reds", "Greens"):
        subprocess.run([cli_path, "store", "add", "--name", name, "--palette-json",
                        '[{"name":"Primary","color":4280391411}]', folder], check=True, stdout=subprocess.DEVNULL)
        sizes.append(os.path.getsize(path))
    with open(path, "r+b") as store:
        store.seek(sizes[1] - 20)
        byte = store.read(1)
        store.seek(sizes[1] - 20)
        store.write(bytes([byte[0] ^ 0xFF]))


def run_program(pyatspi, args, language, catalogues, walk, data_folder):
    """Runs the program in `language` with a data folder that is fresh,
    holds a damaged store, or (to see start-up fail) is a file, and walks it."""
    home = tempfile.mkdtemp(prefix="huelark-a11y-")
    data = os.path.join(home, "data")
    if data_folder == "file":
        open(data, "w").close()
    else:
        os.makedirs(os.path.join(data, "Huelark"))
        with open(os.path.join(data, "Huelark", "preferences.json"), "w") as prefs:
            json.dump({"huelark.themeMode": 1, "huelark.languageCode": language}, prefs)
        if data_folder == "damaged store":
            damage_store(os.path.join(data, "Huelark"), args.cli)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    # Something for the file dialogs to list: a folder and a palette file.
    os.makedirs(os.path.join(home, "Documents", "Palettes"))
    with open(os.path.join(home, "Documents", "blues.gpl"), "w") as palette:
        palette.write("GIMP Palette\nName: Blues\n33 150 243 Blue\n")
    # Without its preferences the program speaks the system's language.
    system_locale = "it_IT.UTF-8" if language == "it" else "C.UTF-8"
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=data, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, "config"), QT_QPA_PLATFORM="xcb",
               QT_QUICK_BACKEND="software", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", LANGUAGE="", LANG=system_locale, LC_ALL=system_locale)
    log_path = os.path.join(home, "huelark.log")
    with open(log_path, "w") as log:
        process = subprocess.Popen([args.app], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        screens = Screens(pyatspi, process, language, catalogues, palette_entry_names(args.cli, language))
        walk(screens)
        return screens
    except Exception:
        with open(log_path) as log:
            print("The program's log:\n" + log.read()[-4000:], flush=True)
        raise
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(home, ignore_errors=True)


def starting(text):
    """A pattern for a text with a placeholder: what comes before it."""
    return re.compile("^" + re.escape(text.split("%")[0]))


def walk_screens(s, t):
    """Every screen, reached as a screen reader user would, each read in turn."""
    button, tab, item = "push button", "page tab", "list item"

    def visit(press, until, screen):
        """Presses a control, waits for one of the screen it opens, reads it."""
        s.press(*press)
        s.find(*until)
        s.check(screen)

    def close(press, gone):
        s.press(*press)
        s.gone(*gone)

    s.find(button, t["openMenu"])
    s.check("home, HEX to RGB")
    visit((tab, "RGB -> HEX"), ("slider", t["channelRed"]), "home, RGB to HEX")
    visit((tab, "Random"), (button, t["generateNewColor"]), "home, Random")
    visit((button, starting(t["copyCode"])), ("alert", starting(t["codeCopied"])), "home, Random, a notice")

    visit((button, t["openMenu"]), (button, t["generatePalette"]), "drawer")
    visit((button, t["generatePalette"]), (button, t["savePalette"]), "generator, high fidelity")
    visit((button, starting(t["startingColor"])), (button, t["done"]), "color picker")
    close((button, t["done"]), (button, t["done"]))
    visit(("combo box", t["highFidelityLabel"]), (item, t["contrastPairsLabel"]), "generator, the kinds")
    visit((item, t["contrastPairsLabel"]), (button, starting(t["textContrastColor"])),
          "generator, contrast pairs without a second color")
    s.press(button, starting(t["textContrastColor"]))
    s.click(None, t["saturationBrightness"])
    visit((button, t["done"]), (button, starting(t["pairAccessibleName"].replace("%1", "Primary", 1))),
          "generator, contrast pairs")
    visit((button, t["accessibilityView"]), (button, t["showColors"]), "generator, the audit")
    close((button, t["showColors"]), (button, t["showColors"]))
    s.press(button, t["savePalette"])
    s.find("alert", t["paletteSaved"])
    s.press(button, t["navigateBack"])

    s.press(button, t["openMenu"])
    visit((button, t["myPalettes"]), (button, t["importPalette"]), "my palettes")
    visit((item, starting(t["newPaletteName"])), (button, t["renamePalette"]), "palette detail")
    visit((button, t["renamePalette"]), (button, t["cancel"]), "rename dialog")
    close((button, t["cancel"]), (button, t["cancel"]))
    visit((button, t["shareSheetTitle"]), (item, t["shareCopyToClipboard"]), "share sheet")
    close((button, t["close"]), (item, t["shareCopyToClipboard"]))
    visit((button, t["exportPalette"]), (button, starting(t["exportFormatCss"])), "export formats")
    close((button, t["cancel"]), (button, t["cancel"]))
    s.press(button, t["navigateBack"])
    visit((button, t["importPalette"]), (button, t["fileDialogUp"]), "import file dialog")
    close((button, t["cancel"]), (button, t["fileDialogUp"]))
    # Delete on a focused row deletes it, with a notice that can bring it back.
    s.focus(item, starting(t["newPaletteName"]))
    s.key(0xFFFF)  # XK_Delete
    s.find("alert", t["paletteDeletedNotice"].replace("%1", t["newPaletteName"]))
    s.check("my palettes, a notice with an action")
    s.press(button, t["cancel"])
    s.find(item, starting(t["newPaletteName"]))
    s.press(button, t["navigateBack"])

    s.press(button, t["openMenu"])
    visit((button, t["contrastTitle"]), (button, t["contrastSwap"]), "contrast")
    s.press(button, t["navigateBack"])

    s.press(button, t["openMenu"])
    visit((button, t["settingsTitle"]), ("combo box", starting(t["themeLabel"])), "settings")
    visit(("combo box", starting(t["languageLabel"])), (item, t["languageItalian"]), "settings, the languages")
    close((item, t["languageItalian"] if s.language == "it" else t["languageEnglish"]), (item, t["languageItalian"]))
    s.press(button, t["navigateBack"])

    s.press(button, t["openMenu"])
    visit((button, t["aboutTitle"]), (button, t["softwareLicenses"]), "about")
    visit((button, t["softwareLicenses"]), (button, t["viewLicenses"]), "about box")
    visit((button, t["viewLicenses"]), ("label", t["licensesTitle"]), "licences")
    visit((button, "Qt"), ("label", "Qt"), "a licence text")


def walk_damaged_store(s, t):
    # How many palettes were lost is not always known: either text will do.
    s.find("push button", t["storeRecover"])
    s.find("alert", re.compile("|".join(Catalogues.pattern(t[key]).pattern
                                        for key in ("storeDamaged", "storeDamagedUncounted"))))
    s.check("home, the damaged store's notice")


def walk_startup_error(s, t):
    s.find("push button", t["close"])
    s.find("label", t["startupFailedTitle"])
    s.check("start-up failed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--catalogues", required=True)
    args = parser.parse_args()
    if os.environ.get(INNER) != "1":
        return start_session(sys.argv)
    start_accessibility_bus()
    import pyatspi
    catalogues = Catalogues(args.catalogues)
    texts = {language: Catalogues.read(os.path.join(args.catalogues, f"huelark_{language}.ts"))
             for language in ("en", "it")}
    problems = []
    checked = 0
    for language in ("en", "it"):
        print(f"{language}:", flush=True)
        t = texts[language]
        runs = ((walk_screens, "fresh"), (walk_damaged_store, "damaged store"), (walk_startup_error, "file"))
        for walk, data_folder in runs:
            screens = run_program(pyatspi, args, language, catalogues, lambda s: walk(s, t), data_folder)
            problems += [f"[{language}] {problem}" for problem in screens.problems]
            checked += screens.checked
    for problem in problems:
        print("FAIL " + problem)
    print(f"{checked} controls read, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
