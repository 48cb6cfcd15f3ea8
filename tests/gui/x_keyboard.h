#pragma once
// A real X server's keyboard, for the tests of the Russian layout: the
// layouts set by setxkbmap and keys pressed by xdotool through the server,
// so Qt sees what a keyboard sends. The CTest entry runs these tests under
// xvfb-run, on a display of their own; on any other platform (the offscreen
// run of every test) they are skipped.

#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

inline bool OnXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Runs an X tool to its end; true when it succeeded.
inline bool RunTool(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
    return false;
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Presses the keys ("ctrl+41", "shift+69", "Cyrillic_ze") one after another.
inline bool PressKeys(const QStringList& keys) {
  return RunTool(
      QStringLiteral("xdotool"),
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
}

// Locks the server's keyboard to the second layout's group, as a layout
// switch leaves it, and reads the state back (XKB through libX11, from
// python3). A Caps Lock pressed by xdotool cannot do it: xdotool puts the
// group back as it found it after every key.
inline bool LockSecondGroup() {
  static const char* const script = R"(
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("no display")
XKB_USE_CORE_KBD = 0x0100
if not x11.XkbLockGroup(display, XKB_USE_CORE_KBD, 1):
    sys.exit("XkbLockGroup failed")
x11.XSync(display, 0)
state = (ctypes.c_ubyte * 32)()  # XkbStateRec: its first byte is the group
x11.XkbGetState(display, XKB_USE_CORE_KBD, ctypes.byref(state))
sys.exit(0 if state[0] == 1 else "the active group is %d" % state[0])
)";
  return RunTool(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
}

// The layouts "us,ru" with Russian active.
inline bool SelectRussianOfUsRu() {
  return RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us,ru"),
                                               QStringLiteral("-option"), QString()}) &&
         LockSecondGroup();
}

// Back to the server's plain layout.
inline bool ResetLayouts() {
  return RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us"),
                                               QStringLiteral("-option"), QString()});
}
