"""What Orca 43 speaks while a user works Tarvolin by the keyboard.

Starts a private session (Xvfb, D-Bus, the AT-SPI bus, Orca with the
project's settings: speech to its debug log only), starts the built program
the normal way, presses keys with xdotool and reads Orca's "SPEECH OUTPUT"
lines. Each step waits, with a deadline, for the lines it expects; a line
spoken twice for one key fails the check.

Usage: orca_check.py PROGRAM WORK_DIR [CHECK...]"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from session import Session, SessionError, wait_for  # noqa: E402

STEP_DEADLINE_S = 20


def spoken_lines(log):
    """The texts of Orca's SPEECH OUTPUT lines, in order."""
    out = []
    marker = "SPEECH OUTPUT: '"
    for line in log.splitlines():
        i = line.find(marker)
        if i < 0:
            continue
        text = line[i + len(marker):]
        # The text is followed by the voice: "'{...}" or "' voice=...".
        end = text.rfind("'{") if text.endswith("}") else text.rfind("'")
        out.append(text[:end] if end >= 0 else text)
    return out


class Failure(Exception):
    pass


class Run:
    def __init__(self, session, program):
        self.s = session
        self.program = program
        self.proc = None
        self.failures = []
        self.heard = []  # (page, key, lines) for the report

    def speech(self):
        return spoken_lines(self.s.log_text())

    def start_program(self):
        start = len(self.speech())
        self.proc = self.s.start_program([self.program])
        self.wid = wait_for(lambda: self._window_id(), STEP_DEADLINE_S, "the program's window")
        self.focus_main_window()
        self.wait_lines(start, ["Шкалы collapsed push button."], "start")

    def focus_main_window(self):
        # Without a window manager nothing activates a window (a new one, or
        # the main window when a dialog closes): the user's click into it, as
        # xdotool gives the focus.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.wid], env=self.s.env,
                       check=True, timeout=20)

    def stop_program(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=20)
        self.proc = None

    def _window_id(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                             env=self.s.env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL).stdout.split()
        return out[0].decode() if out else None

    def wait_lines(self, start, expected, where):
        def found():
            lines = self.speech()[start:]
            return all(any(e in line for line in lines) for e in expected)

        try:
            wait_for(found, STEP_DEADLINE_S, "speech")
        except SessionError:
            raise Failure("%s: expected %r, heard %r" % (where, expected, self.speech()[start:]))

    def idle(self):
        """Whether Orca has handled every event it took in: each one queued
        was taken off its queue or pruned from it (Orca prunes a flood)."""
        log = self.s.log_text()
        pruned = sum(int(m) for m in re.findall(r"EVENT MANAGER: (\d+) events pruned", log))
        return log.count("EVENT MANAGER: Queueing ") == log.count("EVENT MANAGER: Dequeued ") + pruned

    def key(self, page, key, *expected, exact=(), logged=()):
        """Presses `key`, waits until every expected text has been spoken (as
        part of a line), every `exact` text as a whole line and every `logged`
        text is in Orca's log (an event Orca took in), then until Orca has
        handled every event; checks that nothing was spoken twice."""
        where = "%s, %s" % (page, key)
        start = len(self.speech())
        log_start = len(self.s.log_text())
        self.s.key(key)
        self.wait_lines(start, list(expected) + list(exact), where)
        for text in logged:
            try:
                wait_for(lambda: text in self.s.log_text()[log_start:], STEP_DEADLINE_S, text)
            except SessionError:
                raise Failure("%s: Orca was not told %r" % (where, text))
        try:
            wait_for(self.idle, STEP_DEADLINE_S, "Orca's queue")
        except SessionError:
            raise Failure("%s: Orca did not get through its events" % where)
        lines = self.speech()[start:]
        self.heard.append((page, key, lines))
        for e in exact:
            if lines.count(e) != 1:
                raise Failure("%s, %s: %r spoken %d times: %r" % (page, key, e, lines.count(e), lines))
        for line in set(lines):
            if lines.count(line) > 1:
                raise Failure("%s, %s: %r spoken twice: %r" % (page, key, line, lines))
        return lines


def notice(text):
    # Orca ends a text that ends in a letter or digit with a full stop.
    return "notification " + text + ("." if text[-1].isalnum() else "")


def check_gcs(r):
    r.start_program()
    page = "GCS"
    r.key(page, "space", exact=[notice("группа открыта")])
    r.key(page, "Tab", "APACHE II (Ctrl+1) push button")
    r.key(page, "Tab", "GCS (Ctrl+2) push button")
    r.key(page, "space", exact=["Открывание глаз combo box.", "нет оценки."])
    r.key(page, "Down", exact=[notice("самостоятельное. Баллы: 4.")])
    r.key(page, "Tab", exact=["Двигательная активность combo box.", "нет оценки."])
    r.key(page, "Down", exact=[notice("выполняет команды. Баллы: 6.")])
    r.key(page, "Tab", exact=["Вербальная активность combo box.", "нет оценки."])
    r.key(page, "Down", exact=[notice(
        "правильные ответы. Баллы: 5. Оценка по GCS: 15 баллов (ясное сознание)")])
    # Back up one answer: only what changed is spoken.
    r.key(page, "Up", exact=[notice("нет оценки. Баллы: -. Оценка по GCS: не хвататет данных")])
    # Picked in the open list (as with the mouse): Orca reads the list anew
    # with its answer as the list closes; the notification adds the results.
    # Orca says nothing as the list opens (Qt tells it only that the main
    # window is active again); Down in the open list reads the item.
    r.key(page, "alt+Down", logged=["Queueing window:activate [frame | Tarvolin]"])
    r.key(page, "Down", "правильные ответы")
    r.key(page, "Return", "Вербальная активность combo box", "правильные ответы",
          exact=[notice("Баллы: 5. Оценка по GCS: 15 баллов (ясное сознание)")])
    r.stop_program()


APACHE_LISTS = [
    "Возраст", "Хроническая органная недостаточность", "Температура", "Среднее АД",
    "Частота сердечных сокращений", "Шкала ком Глазго", "Натрий сыворотки", "Калий сыворотки",
    "Лейкоциты", "Гематокрит", "Частота дыхания", "Дыхательная система", "Креатинин сыворотки",
    "КОС",
]


def check_apache(r):
    r.start_program()
    page = "APACHE II"
    r.key(page, "space", exact=[notice("группа открыта")])
    r.key(page, "Tab", "APACHE II (Ctrl+1) push button")
    # The page opens with the focus left on its button; Tab goes on through
    # the bar to the page's first list.
    r.key(page, "space")
    for name in ["GCS", "NIHSS", "MODS II", "SAPS II", "SOFA", "Разное", "Мини-калькуляторы"]:
        r.key(page, "Tab", name + " ")
    for i, name in enumerate(APACHE_LISTS):
        r.key(page, "Tab", exact=[name + " combo box.", "нет оценки."])
        if i >= 11:  # a grouped list starts with a heading, which rates nothing
            r.key(page, "Down", "notification ")
        last = ["Оценка по APACHE II: ", "Риск смерти: "] if i == len(APACHE_LISTS) - 1 else []
        r.key(page, "Down", "notification ", "Баллы: ", *last)
    r.key(page, "Tab", "Корректировка")
    r.key(page, "F4", exact=["Диагностическая категория tree."])
    r.key(page, "Down", "Послеоперационные пациенты collapsed")
    # Qt 6.4 does not pass a tree item's expansion on: Right opens the
    # category silently, Down reads its first diagnosis.
    r.key(page, "Right")
    r.key(page, "Down", "Плановые collapsed")
    r.key(page, "Right")
    r.key(page, "Down", "")
    r.key(page, "Return")
    start = len(r.speech())
    r.focus_main_window()
    r.wait_lines(start, ["Риск смерти (скорректированный): "], page + ", back from the dialog")
    r.heard.append((page, "(main window)", r.speech()[start:]))
    r.stop_program()


def open_calculators(r, page):
    """From the start: the group "Разное" opened by the keyboard, the focus
    on its first button."""
    r.start_program()
    r.key(page, "Tab", "Разное collapsed push button")
    r.key(page, "space", exact=[notice("группа открыта")])
    r.key(page, "Tab", "Калькулятор доз (Ctrl+7) push button")


def check_doses(r):
    page = "doses"
    open_calculators(r, page)
    # The page is built as it first opens; Orca takes a while over the
    # events of its building (it prunes such a flood), and one of them, read
    # after the focus came into the first field, makes Orca take that field
    # for the focus without saying it. Where am I (Orca's KP_Enter) tells.
    r.key(page, "space", logged=["Queueing object:state-changed:focused [spin button | Концентрация, %]"])
    r.key(page, "KP_Enter", "Концентрация, % spin button")
    r.key(page, "Tab", exact=["Объем, ml 0,00 spin button."])
    r.key(page, "shift+Tab", exact=["Концентрация, % 0,00 spin button."])
    r.key(page, "1")
    r.key(page, "Tab", exact=["Объем, ml 0,00 spin button."])
    r.key(page, "1", exact=[notice(
        "Количество препарата: 10,00 mg. Количество препарата: 10000,00 mkg. "
        "Концентрация препарата: 10,00 mg/ml. Концентрация препарата: 10000,00 mkg/ml. "
        "Концентрация раствора: 1,00 %. Объем раствора: 1,00 ml. "
        "Концентрация раствора: 10,00 mg/ml. Концентрация раствора: 10000,00 mkg/ml")])
    # The next digit changes only the mass and the volume.
    r.key(page, "0", exact=[notice(
        "Количество препарата: 100,00 mg. Количество препарата: 100000,00 mkg. "
        "Объем раствора: 10,00 ml")])
    r.key(page, "Tab", "Препарат (лиофилизат)")
    r.key(page, "Tab", "Растворитель для разведения, ml 0,00 spin button.")
    r.key(page, "Tab", exact=["Масса тела, кг 0,00 spin button."])
    r.key(page, "7")
    r.key(page, "0")
    r.key(page, "Tab", "Расчет скорости по дозе")
    r.key(page, "Tab", exact=["Необходимая доза, mkg/kg/min 0,00 spin button."])
    r.key(page, "5", "Скорость введения: ", "ml/h", "gut/min", "Время введения: ")
    r.key(page, "Tab", exact=["Единица необходимой дозы combo box.", "mkg/kg/min."])
    r.key(page, "Down", "notification mg/kg/min. Скорость введения: ")
    r.stop_program()


def check_acid_base(r):
    page = "acid-base"
    open_calculators(r, page)
    r.key(page, "Tab", "Кислотно-основной баланс (Ctrl+8) push button")
    # As on the doses page: the first field by where am I, once Orca is
    # through the events of the page's building.
    r.key(page, "space", logged=["Queueing object:state-changed:focused [spin button | pH]"])
    r.key(page, "KP_Enter", "pH spin button")
    r.key(page, "Tab", exact=["Натрий плазмы [mmol/l] 0,00 spin button."])
    r.key(page, "shift+Tab", exact=["pH 6,00 spin button."])
    # pH 7,4: its indicator says the value is in its range.
    r.key(page, "7")
    r.key(page, "period")
    r.key(page, "4", exact=[notice("pH: норма")])
    r.key(page, "Tab", exact=["Натрий плазмы [mmol/l] 0,00 spin button."])
    r.key(page, "1")
    r.key(page, "4")
    r.key(page, "0", exact=[notice("Натрий плазмы [mmol/l]: норма")])
    r.key(page, "Tab", exact=["Хлор плазмы [mmol/l] 0,00 spin button."])
    r.key(page, "1")
    r.key(page, "0")
    r.key(page, "0", exact=[notice("Хлор плазмы [mmol/l]: норма")])
    r.key(page, "Tab", exact=["pCO2 [mmHg] 0,00 spin button."])
    r.key(page, "4", "BB (buffer base) [mmol/l], расчетное значение: ",
          "Оценка кислотно-основного баланса: ")
    # pCO2 40: the bicarbonate and the gap change, the buffer base does not;
    # then the indicators that changed.
    r.key(page, "0", exact=[notice(
        "AB (actual bicarbonate) [mmol/l], расчетное значение: 24,26. "
        "AG (anion gap) [mmol/l], расчетное значение: 15,74. "
        "Оценка кислотно-основного баланса: Норма. pCO2 [mmHg]: норма. "
        "AB (actual bicarbonate) [mmol/l], расчетное значение: норма")])
    r.stop_program()


def main():
    program, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(work, exist_ok=True)
    s = Session(work, os.path.join(HERE, "orca-prefs"))
    r = Run(s, program)
    ok = True
    passed = failed = 0
    try:
        s.start_display()
        s.start_bus()
        s.start_atspi()
        s.start_orca(r"ORCA: Starting ATSPI registry")
        chosen = sys.argv[3:]
        for check in [c for c in CHECKS if not chosen or c.__name__ in chosen]:
            try:
                check(r)
                passed += 1
                print("PASS %s" % check.__name__)
            except Failure as f:
                ok = False
                failed += 1
                print("FAIL %s: %s" % (check.__name__, f))
                r.stop_program()
    finally:
        r.stop_program()
        s.stop()
    for page, key, lines in r.heard:
        print("  %s, %s: %s" % (page, key, " | ".join(lines)))
    print("Orca's log: %s" % s.orca_log)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if ok else 1


CHECKS = [check_gcs, check_apache, check_doses, check_acid_base]

if __name__ == "__main__":
    sys.exit(main())
