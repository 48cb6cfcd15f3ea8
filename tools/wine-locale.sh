# Sourced by the Wine runners (tools/wine-run.sh.in, tools/windows-install-test.sh):
# a Russian user's Unix locale, from which Wine makes the Windows user's
# (ru-RU: the regional settings' "," and dd.MM.yyyy, and file names with
# Cyrillic letters passed to Unix as UTF-8). Where the system has not
# generated ru_RU.UTF-8, it is compiled once into a folder of the build
# (wine_locale_dir, the `locales` package's sources, localedef) and found by
# LOCPATH; without it Wine would fall back to en-US and to ASCII file names.
#   wine_locale_dir=FOLDER; . tools/wine-locale.sh
unset LC_ALL LC_NUMERIC LC_CTYPE LC_MESSAGES LANGUAGE LOCPATH
export LANG=ru_RU.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  mkdir -p "$wine_locale_dir"
  # One runner compiles it; the others, started beside it, wait.
  (
    flock 9
    if [ ! -f "$wine_locale_dir/ru_RU.UTF-8/LC_CTYPE" ]; then
      rm -rf "$wine_locale_dir/ru_RU.UTF-8.part"
      localedef -i ru_RU -f UTF-8 "$wine_locale_dir/ru_RU.UTF-8.part" ||
        { echo "wine-locale: cannot compile ru_RU.UTF-8 (the locales package)" >&2; exit 1; }
      mv "$wine_locale_dir/ru_RU.UTF-8.part" "$wine_locale_dir/ru_RU.UTF-8"
    fi
  ) 9>"$wine_locale_dir/.lock" || exit 1
  export LOCPATH="$wine_locale_dir"
fi
