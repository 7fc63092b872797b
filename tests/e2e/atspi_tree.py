#!/usr/bin/python3
"""What a screen reader is shown of the running Letterloom, through AT-SPI.

atspi_tree.py              prints one line an object, indented by depth, as
                           ROLE|NAME|VALUE|STATES, with the application's description first
atspi_tree.py do ACTION NAME
                           does the action (Press, Toggle, ...) of the first object so named

The system Python: python3-pyatspi belongs to it."""

import sys

import pyatspi

SHOWN_STATES = (
    (pyatspi.STATE_EDITABLE, "editable"),
    (pyatspi.STATE_READ_ONLY, "read-only"),
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_SHOWING, "showing"),
    (pyatspi.STATE_CHECKED, "checked"),
)


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return ""
    return "%g [%g..%g]" % (value.currentValue, value.minimumValue, value.maximumValue)


def walk(node, depth, out):
    try:
        states = node.getState()
        shown = ",".join(name for state, name in SHOWN_STATES if states.contains(state))
        out.append("%s%s|%s|%s|%s" % ("  " * depth, node.getRoleName(), node.name,
                                      value_of(node), shown))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, out)
    except Exception:  # an object that went away while it was read
        pass


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Letterloom":
            return app
    return None


def do_action(app, action, name):
    found = pyatspi.findDescendant(app, lambda node: node.name == name)
    if found is None:
        return 1
    actions = found.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            return 0 if actions.doAction(i) else 1
    return 1


def main():
    app = application()
    if app is None:
        return 1
    if len(sys.argv) == 4 and sys.argv[1] == "do":
        return do_action(app, sys.argv[2], sys.argv[3])
    out = ["description|%s" % app.description]
    for j in range(app.childCount):
        walk(app.getChildAtIndex(j), 0, out)
    print("\n".join(out))
    return 0


sys.exit(main())
