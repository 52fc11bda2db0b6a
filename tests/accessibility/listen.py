"""Records, one to a line, the name of every control of the named application that takes the
focus, as a screen reader hears of it over the accessibility bus. Writes "ready" first, once it
listens, and stops after the given seconds. Arguments: the output file, the application's name,
the seconds."""

import sys

import pyatspi
from gi.repository import GLib

output = open(sys.argv[1], "w", encoding="utf-8", buffering=1)
application = sys.argv[2]


def focused(event):
    if not event.detail1:
        return
    try:
        if event.source.getApplication().name != application:
            return
        name = event.source.name
    except Exception:  # the control may be gone by now
        return
    # A name may hold line feeds: each of its lines on a line of its own.
    output.write(name + "\n")


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
# As a screen reader does, so that the names kept on this side follow their changes.
pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
output.write("ready\n")
GLib.timeout_add_seconds(int(sys.argv[3]), pyatspi.Registry.stop)
pyatspi.Registry.start()
