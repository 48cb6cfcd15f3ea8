#!/bin/sh
# Runs a command with DISPLAY set to a private Xvfb (a free display number of
# its own, as xvfb-run -a finds one), and stops that Xvfb afterwards.
set -eu
exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$@"
