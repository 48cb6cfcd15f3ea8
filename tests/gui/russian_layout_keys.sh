#!/bin/sh
# Runs RussianLayoutKeysTest on an X server of its own (xvfb-run -a takes a
# free display and stops its server at the end; -noreset, or the server
# resets its keymap when setxkbmap disconnects) with the layouts us,ru and
# the Russian one active, as these users type.
# Usage: russian_layout_keys.sh <gui_tests>
set -eu
tests=$1
for tool in xvfb-run setxkbmap xdotool python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (tools/install-deps.sh)" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" sh -c '
  set -eu
  setxkbmap -layout us,ru
  # Russian active: the second group, locked as a layout switch leaves it.
  python3 - <<PY
import ctypes
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = x11.XOpenDisplay(None)
if not display:
    raise SystemExit("no display")
XKB_USE_CORE_KBD = 0x0100
args = [ctypes.c_int() for _ in range(5)]
if not x11.XkbQueryExtension(ctypes.c_void_p(display), *[ctypes.byref(a) for a in args]):
    raise SystemExit("no XKEYBOARD extension")
if not x11.XkbLockGroup(ctypes.c_void_p(display), XKB_USE_CORE_KBD, 1):
    raise SystemExit("XkbLockGroup failed")
x11.XSync(ctypes.c_void_p(display), 0)
class State(ctypes.Structure):
    _fields_ = [(n, ctypes.c_ubyte) for n in ("group", "locked_group")] + \
               [("base_group", ctypes.c_ushort), ("latched_group", ctypes.c_ushort)] + \
               [(n, ctypes.c_ubyte) for n in ("mods", "base_mods", "latched_mods", "locked_mods",
                                              "compat_state", "grab_mods", "compat_grab_mods",
                                              "lookup_mods", "compat_lookup_mods")] + \
               [("ptr_buttons", ctypes.c_ushort)]
state = State()
x11.XkbGetState(ctypes.c_void_p(display), XKB_USE_CORE_KBD, ctypes.byref(state))
if state.group != 1:
    raise SystemExit("the Russian layout is not active (group %d)" % state.group)
print("layouts us,ru; active group %d (ru)" % state.group)
PY
  TARVOLIN_RUSSIAN_LAYOUT_KEYS=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    "$0" --gtest_filter="RussianLayoutKeysTest.*"
' "$tests"
