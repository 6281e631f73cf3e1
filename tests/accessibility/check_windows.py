#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the three windows of a running vorlandix through AT-SPI, as a screen
# reader does: every control must have a non-empty name, distinct within its
# window; the links must be links that can be pressed; the results list must
# carry the count as its description; the dictionary grid must be found
# and its first rows read without walking its cells; and the status lines of
# the Phrases and Find a Number windows must hand out what they say.
# Usage (inside an AT-SPI session, see run-check.sh): check_windows.py
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LINK,
    pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
}
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def wait_for(find, what, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    print("FAIL: no", what)
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vorlandix":
            return app
    return None


def window(app, title):
    for win in app:
        if win is not None and win.name == title:
            return win
    return None


def controls(node):
    """The controls under node, not walking into containers that manage
    their descendants (tables and lists): a client must not enumerate those."""
    found = []
    for child in node:
        if child is None:
            continue
        role = child.getRole()
        if role in CONTROL_ROLES:
            found.append(child)
        if child.getState().contains(pyatspi.STATE_MANAGES_DESCENDANTS):
            continue
        found.extend(controls(child))
    return found


def check_names(title, win, expected):
    """Every control named, the names distinct, and the expected ones there."""
    found = controls(win)
    names = [c.name for c in found]
    print(f"{title}: {len(found)} controls")
    for c in found:
        print(f"  {c.getRoleName():12} {c.name!r}" + (f"  ({c.description})" if c.description else ""))
        if not c.name.strip():
            fail(f"{title}: a {c.getRoleName()} without a name")
    for name in sorted(set(n for n in names if names.count(n) > 1)):
        fail(f"{title}: the name {name!r} is given {names.count(name)} times")
    for role, name in expected:
        if not any(c.getRole() == role and c.name == name for c in found):
            fail(f"{title}: no control named {name!r} with the role {role}")
    return found


def named(found, role, name):
    for c in found:
        if c.getRole() == role and c.name == name:
            return c
    print(f"FAIL: no control named {name!r}")
    sys.exit(1)


def press(control):
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            action.doAction(i)
            return
    fail(f"{control.name!r} has no press action")


app = wait_for(application, "Vorlandix application on the AT-SPI bus")
main = wait_for(lambda: window(app, "Vorlandix ver. 1.0"), "main window")

expected_main = [(pyatspi.ROLE_TEXT, "Word"), (pyatspi.ROLE_TEXT, "Telephone number digits"),
                 (pyatspi.ROLE_TEXT, "Telephone number"), (pyatspi.ROLE_TEXT, "Composed word"),
                 (pyatspi.ROLE_PUSH_BUTTON, "Convert word"), (pyatspi.ROLE_PUSH_BUTTON, "Convert number"),
                 (pyatspi.ROLE_PUSH_BUTTON, "Dictionary"), (pyatspi.ROLE_PUSH_BUTTON, "Search")]
expected_main += [(pyatspi.ROLE_LIST, f"Letter picker {k}") for k in range(1, 11)]
main_controls = check_names("main window", main, expected_main)

links = [c for c in main_controls if c.getRole() == pyatspi.ROLE_LINK]
if len(links) != 2:
    fail(f"main window: {len(links)} links instead of 2")
for link in links:
    state = link.getState()
    if not state.contains(pyatspi.STATE_FOCUSABLE):
        fail(f"link {link.name!r} cannot take the focus")
    action = link.queryAction()
    if "press" not in [action.getName(i).lower() for i in range(action.nActions)]:
        fail(f"link {link.name!r} has no press action")

# The dictionary window, opened with its button; the grid found and its first
# rows read through the table interface.
press(named(main_controls, pyatspi.ROLE_PUSH_BUTTON, "Dictionary"))
started = time.monotonic()
dictionary = wait_for(lambda: window(app, "Dictionary"), "dictionary window")
dictionary_controls = check_names("dictionary window", dictionary,
                                  [(pyatspi.ROLE_CHECK_BOX, f"Words of {n} letters") for n in range(2, 11)])
grids = [c for c in dictionary_controls if c.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)]
if len(grids) != 1:
    fail(f"dictionary window: {len(grids)} grids")
else:
    grid = grids[0]
    timer = time.monotonic()
    table = grid.queryTable()
    rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(5)]
    headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
    took = time.monotonic() - timer
    print(f"dictionary grid {grid.name!r}: {table.nRows} rows, columns {headers}, "
          f"{grid.childCount} children listed")
    for r in rows:
        print("  ", r)
    print(f"finding the grid and reading its first 5 rows: {time.monotonic() - started:.3f} s "
          f"(reading the rows: {took:.3f} s)")
    if not grid.getState().contains(pyatspi.STATE_MANAGES_DESCENDANTS):
        fail("the grid does not say that it manages its descendants")
    if table.nRows < 1000 or not all(cell.strip() for row in rows for cell in row):
        fail("the grid's first rows are empty")
    if headers != ["Word", "Tel. number"]:
        fail(f"grid headers {headers}")
    # A tool that walks every child, ignoring that the grid manages its
    # descendants, must still come to an end at once.
    if grid.childCount > 1000:
        fail(f"the grid lists {grid.childCount} children")
    timer = time.monotonic()
    walked = sum(1 for _ in grid)
    print(f"walking all the grid's children: {walked} in {time.monotonic() - timer:.3f} s")
press(named(dictionary_controls, pyatspi.ROLE_PUSH_BUTTON, "Close"))

# The results window after a search for 2255, typed into the number field.
number = named(main_controls, pyatspi.ROLE_TEXT, "Telephone number")
number.queryEditableText().setTextContents("2255")
press(named(main_controls, pyatspi.ROLE_PUSH_BUTTON, "Search"))
results = wait_for(lambda: window(app, "Search results"), "results window")
results_controls = check_names("results window", results,
                               [(pyatspi.ROLE_LIST, "Search results"), (pyatspi.ROLE_PUSH_BUTTON, "Close")])
result_list = named(results_controls, pyatspi.ROLE_LIST, "Search results")
if not result_list.description.endswith(" records") or result_list.description == "0 records":
    fail(f"the results list's description is {result_list.description!r}")



def labels(node):
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL:
            found.append(child)
        if not child.getState().contains(pyatspi.STATE_MANAGES_DESCENDANTS):
            found.extend(labels(child))
    return found


def status_text(win, name):
    """What the status line named name says, as its description."""
    for label in labels(win):
        if label.name == name:
            return label.description
    return None


def wait_for_status(win, name, ok, what):
    deadline = time.monotonic() + 30
    said = None
    while time.monotonic() < deadline:
        said = status_text(win, name)
        if said is not None and ok(said):
            print(f"  status {name!r}: {said!r}")
            return
        time.sleep(0.2)
    fail(f"{what}: the status line {name!r} reads {said!r}")


def menu_item(name):
    bar = named(main_controls, pyatspi.ROLE_MENU_BAR, "Main menu")
    # Each menu of the bar holds its popup, and the popup the items.
    for menu in bar:
        for popup in menu:
            for item in popup if popup is not None else []:
                if item is not None and item.name == name:
                    return item
    print(f"FAIL: no menu item {name!r}")
    sys.exit(1)


# The Phrases window: the count of spellings, and what is wrong with a number.
press(menu_item("Phrases\u2026"))
phrases = wait_for(lambda: window(app, "Phrases"), "Phrases window")
phrases_controls = check_names("Phrases window", phrases, [(pyatspi.ROLE_PUSH_BUTTON, "Spell the number")])
spell_number = named(phrases_controls, pyatspi.ROLE_TEXT, "Number to spell")
spell_number.queryEditableText().setTextContents("2255")
press(named(phrases_controls, pyatspi.ROLE_PUSH_BUTTON, "Spell the number"))
wait_for_status(phrases, "Count of spellings", lambda said: said.endswith("spellings"), "Phrases")
spell_number.queryEditableText().setTextContents("1234567890123456")
wait_for_status(phrases, "Status", lambda said: "16 digits" in said, "Phrases")
press(named(phrases_controls, pyatspi.ROLE_PUSH_BUTTON, "Close the Phrases window"))

# Find a Number: the search status while and after it ranks.
press(menu_item("Find a Number\u2026"))
find = wait_for(lambda: window(app, "Find a Number"), "Find a Number window")
find_controls = check_names("Find a Number window", find, [(pyatspi.ROLE_PUSH_BUTTON, "Find the best numbers")])
named(find_controls, pyatspi.ROLE_TEXT, "First number of the range").queryEditableText().setTextContents("2255000")
named(find_controls, pyatspi.ROLE_TEXT, "Last number of the range").queryEditableText().setTextContents("2255999")
press(named(find_controls, pyatspi.ROLE_PUSH_BUTTON, "Find the best numbers"))
wait_for_status(find, "Search status", lambda said: said == "100 numbers", "Find a Number")

print("accessibility check:", "FAILED" if failures else "ok")
sys.exit(1 if failures else 0)
