#!/usr/bin/env python3
"""Prints a deb822 deb-src stanza for one archive, suite and component
(e.g. "http://deb.debian.org/debian bookworm/main"), with the Signed-By of
the binary entry that names them, read from apt's source lists."""
import glob
import re
import sys


def stanzas(text):
    return [s for s in re.split(r"\n\s*\n", text) if s.strip()]


def fields(stanza):
    out, key = {}, None
    for line in stanza.splitlines():
        if line.startswith("#"):
            continue
        if line[:1] in (" ", "\t") and key:
            out[key] += "\n" + line
        elif ":" in line:
            key, value = line.split(":", 1)
            key = key.strip().lower()
            out[key] = value.strip()
    return out


def signed_by(uri, suite):
    uri = uri.rstrip("/")
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        for stanza in stanzas(open(path, encoding="utf-8").read()):
            f = fields(stanza)
            if f.get("enabled", "yes").lower() == "no":
                continue
            if "deb" not in f.get("types", "").split():
                continue
            if uri in [u.rstrip("/") for u in f.get("uris", "").split()] and suite in f.get(
                "suites", ""
            ).split():
                return f.get("signed-by")
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            lines = open(path, encoding="utf-8").read().splitlines()
        except FileNotFoundError:
            continue
        for line in lines:
            m = re.match(r"\s*deb\s+(\[[^\]]*\])?\s*(\S+)\s+(\S+)", line)
            if m and m.group(2).rstrip("/") == uri and m.group(3) == suite:
                opts = re.search(r"signed-by=(\S+?)(\s|\])", m.group(1) or "")
                return opts.group(1) if opts else None
    return None


def main():
    uri, where = sys.argv[1], sys.argv[2]
    suite, _, component = where.partition("/")
    for part in (uri, suite, component):
        if not re.fullmatch(r"[A-Za-z0-9:/._~+-]+", part):
            sys.exit(f"deb_src_entry: unexpected archive part {part!r}")
    lines = [
        "# Added by Tarvolin's tools/install-deps.sh: Qt's source for the Windows build.",
        "Types: deb-src",
        f"URIs: {uri}",
        f"Suites: {suite}",
        f"Components: {component or 'main'}",
    ]
    key = signed_by(uri, suite)
    if key:
        lines.append(f"Signed-By: {key}")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
