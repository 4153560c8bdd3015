#!/usr/bin/python3
"""Drives the program through the accessibility bus as a voice-control or automation tool
does, in a private desktop session, and checks that what it sets reaches the sheet's rules:
texts through EditableText (also at offsets and lengths past the text, up to 2^31 - 2), values
through Value, the spin boxes' Increase and Decrease actions, and button presses, also while the error box is open, and that the window manager's
close of the window under the box ends the program. It also keeps the canary of the AT-SPI
bridge's description changes (window/toolkit/qt_workarounds.h, 6).

Usage: atspi_check.py PROGRAM. Exit status 0 when every check held.
"""
import os
import subprocess
import sys

from a11y_session import Failure, Session, wait_for

TIMEOUT = 20


def close_window(window):
    """Asks an X window to close as a window manager does: a WM_DELETE_WINDOW client message,
    sent with xcb (through ctypes, Debian's python3 having no X bindings)."""
    import ctypes
    import struct
    xcb = ctypes.CDLL("libxcb.so.1")
    libc = ctypes.CDLL(None)

    class Cookie(ctypes.Structure):
        _fields_ = [("sequence", ctypes.c_uint)]

    class AtomReply(ctypes.Structure):
        _fields_ = [("response_type", ctypes.c_uint8), ("pad0", ctypes.c_uint8),
                    ("sequence", ctypes.c_uint16), ("length", ctypes.c_uint32),
                    ("atom", ctypes.c_uint32)]

    class Error(ctypes.Structure):
        _fields_ = [("response_type", ctypes.c_uint8), ("error_code", ctypes.c_uint8)]

    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    xcb.xcb_intern_atom.restype = Cookie
    xcb.xcb_intern_atom.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16, ctypes.c_char_p]
    xcb.xcb_intern_atom_reply.restype = ctypes.POINTER(AtomReply)
    xcb.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
    xcb.xcb_send_event_checked.restype = Cookie
    xcb.xcb_send_event_checked.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32,
                                           ctypes.c_uint32, ctypes.c_char_p]
    xcb.xcb_request_check.restype = ctypes.POINTER(Error)
    xcb.xcb_request_check.argtypes = [ctypes.c_void_p, Cookie]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    libc.free.argtypes = [ctypes.c_void_p]
    connection = xcb.xcb_connect(None, None)

    def atom(name):
        reply = xcb.xcb_intern_atom_reply(connection, xcb.xcb_intern_atom(connection, 0, len(name), name),
                                          None)
        if not reply:
            raise Failure("no X atom %s" % name.decode())
        found = reply.contents.atom
        libc.free(reply)
        return found

    # xcb_client_message_event_t: type 33 (XCB_CLIENT_MESSAGE), format 32, sequence, window,
    # message type, then five 32-bit words: the protocol and the time (XCB_CURRENT_TIME).
    message = struct.pack("=BBHII5I", 33, 32, 0, window, atom(b"WM_PROTOCOLS"),
                          atom(b"WM_DELETE_WINDOW"), 0, 0, 0, 0)
    error = xcb.xcb_request_check(connection, xcb.xcb_send_event_checked(connection, 0, window, 0,
                                                                          message))
    if error:
        raise Failure("the X server refused the close request: error %d" % error.contents.error_code)
    xcb.xcb_disconnect(connection)


def client():
    """Runs inside the session (the bus address comes from the environment)."""
    import pyatspi

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Feuille":
                return app
        return None

    app = wait_for(application, TIMEOUT, "the program on the accessibility bus")

    def qt_version(app):
        try:
            return app.get_toolkit_version()
        except Exception:  # the version is only for the message
            return "(version unknown)"
    wait_for(lambda: app.childCount > 0, TIMEOUT, "the program's window")
    window = app.getChildAtIndex(0)

    def find(name, root=window):
        found = pyatspi.findDescendant(root, lambda o: o is not None and o.name == name)
        if found is None:
            raise Failure("no accessible object named %r" % name)
        return found

    def text_of(obj):
        return obj.queryText().getText(0, -1)

    def action(obj, name):
        a = obj.queryAction()
        for i in range(a.nActions):
            if a.getName(i).lower() == name.lower():
                return a.doAction(i)
        raise Failure("%s has no action %r (it has %s)" % (obj.name, name,
                      [a.getName(i) for i in range(a.nActions)]))

    def expect(obj, text, what):
        try:
            wait_for(lambda: text_of(obj) == text, TIMEOUT, what)
        except Failure:
            raise Failure("%s: %s shows %r, not %r" % (what, obj.name, text_of(obj), text))
        print("%-48s %s = %r" % (what + ":", obj.name, text), flush=True)

    karma, force, agilite = find("Points de Karma"), find("FORCE"), find("AGILITE")
    pool, total, message = find("Nombre de points à répartir"), find("TOTAL"), find("Message")

    # The attribute boxes' descriptions change with the points left; what their change events
    # carry is kept (the events come through the main loop, which waiting runs).
    from gi.repository import GLib
    described = []
    pyatspi.Registry.registerEventListener(
        lambda e: described.append((e.source.name, e.any_data)),
        "object:property-change:accessible-description")

    def pumped(predicate):
        def check():
            while GLib.MainContext.default().iteration(False):
                pass
            return predicate()
        return check

    # A braille line shows a box by its label: FORCE's is its caption with the points left, and
    # it tells when that changes.
    renamed = []
    pyatspi.Registry.registerEventListener(
        lambda e: renamed.append(e.source.name), "object:property-change:accessible-name")

    def label_of(obj):
        for r in obj.getRelationSet():
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY and r.getNTargets():
                return r.getTarget(0)
        raise Failure("%s has no label" % obj.name)

    force_label = label_of(force)
    if force_label.name != "FORCE, Points restants : 0":
        raise Failure("FORCE's label reads %r" % force_label.name)

    force.queryEditableText().setTextContents("5")
    expect(force, "0", "FORCE set past an empty pool is stepped back")
    expect(message, "Vous ne pouvez pas dépasser 0", "with the guard's sentence")

    action(find("Bushi"), "Toggle")
    expect(pool, "95", "Bushi pressed")

    # Canary: Qt's bridge sends a description change without the new description (the object's
    # path in its place), so the window says the points left itself. Once this fails, Qt sends
    # it, and the workaround may go.
    said = "Points restants : 95"
    wait_for(pumped(lambda: any(name == "FORCE" for name, _ in described)), TIMEOUT,
             "FORCE's description change")
    if force.description != said:
        raise Failure("FORCE's description reads %r, not %r" % (force.description, said))
    carried = [data for name, data in described if name == "FORCE"]
    if said in carried:
        raise Failure("Qt %s's AT-SPI bridge now sends the new description with its change "
                      "event: workaround 6 of window/toolkit/qt_workarounds.h (the points left said "
                      "again by TFeuille::act, window/app/feuille.cpp) may go" % qt_version(app))
    print("%-48s %r" % ("FORCE's description change carries:", carried[-1]), flush=True)
    # (Qt's bridge sends a name change, too, with the object's path where the name belongs: the
    # source of the event is read again.)
    wait_for(pumped(lambda: "FORCE, " + said in renamed), TIMEOUT, "FORCE's label renamed")
    print("%-48s %r" % ("FORCE's label, renamed:", label_of(force).name), flush=True)
    karma.queryEditableText().setTextContents("12")
    expect(pool, "107", "karma set as text: the pool follows")
    karma.queryValue().currentValue = 20
    expect(pool, "115", "karma set as value: the pool follows")

    force.queryEditableText().setTextContents("30")
    expect(total, "30", "FORCE set as text: TOTAL follows")
    agilite.queryValue().currentValue = 40
    expect(total, "70", "AGILITE set as value: TOTAL follows")
    action(force, "Increase")
    expect(force, "31", "FORCE's Increase action")
    expect(total, "71", "and TOTAL follows")
    action(force, "Decrease")
    action(force, "Decrease")
    expect(force, "29", "FORCE's Decrease action, twice")
    find("VITESSE").queryValue().currentValue = 40
    expect(find("VITESSE"), "40", "VITESSE set as value within the pool")
    find("SANTE").queryValue().currentValue = 40
    expect(find("SANTE"), "6", "SANTE set as value past the pool is stepped back")
    expect(message, "Vous ne pouvez pas dépasser 115", "with the guard's sentence")
    if abs(force.queryValue().currentValue - 29) > 1e-9:
        raise Failure("FORCE's value reads %r" % force.queryValue().currentValue)

    # Edits at offsets and lengths past either end of the text, through the bridge as a tool sends
    # them: each within the text as it is, never padded, and for no more memory than the text.
    caste = find("Caste de naissance")
    edits = [
        ("insertText", (2 ** 31 - 2, "X", 1), "abcX"),
        ("insertText", (0, "X", 2 ** 31 - 2), "Xabc"),
        ("insertText", (0, "XYZ", 2), "XYabc"),
        ("insertText", (0, "XY", -3), "abc"),
        ("deleteText", (-5, 2), "c"),
        ("cutText", (-5, 2), "c"),
        ("pasteText", (100000,), "abcab"),  # what the cut above put on the clipboard
        ("deleteText", (2, 1), "abc"),
    ]
    for method, arguments, after in edits:
        caste.queryEditableText().setTextContents("abc")
        expect(caste, "abc", "the caste field reset")
        getattr(caste.queryEditableText(), method)(*arguments)
        expect(caste, after, "%s%r" % (method, arguments))
    with open("/proc/%d/status" % app.get_process_id()) as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    if peak > 500 * 1024:
        raise Failure("the program's memory peaked at %d MB" % (peak // 1024))
    print("%-48s %d MB" % ("the program's memory at its peak:", peak // 1024), flush=True)

    # TOTAL set to letters: the computation finds them and stops with the error box.
    action(find("Tirer la caste ainsi que l'âge ?"), "Press")
    wait_for(lambda: text_of(find("Caste de naissance")) != "?", TIMEOUT, "the draw")
    total.queryEditableText().setTextContents("abc")
    compute = find("Calculer les compétences ?")
    action(compute, "Press")
    sentence = "'\u2068abc\u2069' n'est pas une valeur entière correcte."

    def boxes():
        return [w for w in app if w is not None and w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                and pyatspi.findDescendant(w, lambda o: o is not None and o.name == sentence)]

    wait_for(boxes, TIMEOUT, "the error box")
    print("%-48s %r" % ("TOTAL set to letters, compute: the error box:", sentence), flush=True)

    # The box blocks the mouse and keys, not the bus: presses while it is open start nothing.
    for _ in range(20):
        action(compute, "Press")
        action(find("Tirer la caste ainsi que l'âge ?"), "Press")
    import time
    time.sleep(1)
    if len(boxes()) != 1:
        raise Failure("%d error boxes open after presses through the bus" % len(boxes()))
    print("%-48s %s" % ("40 presses while the box is open:", "still one box"), flush=True)
    action(find("OK", boxes()[0]), "Press")
    wait_for(lambda: not boxes(), TIMEOUT, "the error box to close")

    # The window closed from its title bar while the box is open: the window manager's request,
    # which Qt drops for a window under a modal box. Both close, and the program ends (main()
    # checks its status).
    action(compute, "Press")
    wait_for(boxes, TIMEOUT, "the error box again")
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "KORENDAI"],
                           capture_output=True, text=True, timeout=30)
    close_window(int(found.stdout.split()[0]))
    wait_for(lambda: application() is None, TIMEOUT, "the program to end, window and box closed")
    print("%-48s %s" % ("the window closed while the box is open:", "the program ended"),
          flush=True)
    return 0


def main(program):
    with Session(program) as s:
        out = subprocess.run([sys.executable, os.path.abspath(__file__), "--client"], env=s.env)
        if out.returncode != 0:
            return out.returncode
        try:
            status = s.app.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after its window was closed")
        if status != 0:
            raise Failure("the program ended with status %d after its window was closed" % status)
        return 0


if __name__ == "__main__":
    try:
        if sys.argv[1] == "--client":
            sys.exit(client())
        sys.exit(main(sys.argv[1]))
    except Failure as e:
        print("FAIL:", e, file=sys.stderr)
        sys.exit(1)
