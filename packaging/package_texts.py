#!/usr/bin/env python3
"""The texts a package carries, made from what the repository keeps once.

The release history (NEWS) gives the Debian changelog, the releases of the AppStream record
and the version and date of the manual page; LICENSE gives the Debian copyright file.

  package_texts.py newest-version NEWS
  package_texts.py debian-changelog NEWS OUTPUT --package NAME --maintainer "Name <address>"
  package_texts.py fill NEWS TEMPLATE OUTPUT
  package_texts.py debian-copyright LICENSE OUTPUT --upstream-name NAME

An OUTPUT whose name ends in .gz is written gzipped at the highest level, with no name and
no time stamp in its header, so the same input always gives the same bytes.
"""

import argparse
import datetime
import email.utils
import gzip
import re
import sys
from dataclasses import dataclass, field
from xml.sax.saxutils import escape, quoteattr

HEADING = re.compile(r"^(\d+(?:\.\d+)*) \((\d{4}-\d{2}-\d{2})\)$")
# A change becomes "  * text" and its continuations "    text" in the Debian changelog,
# which must stay within 80 columns.
LONGEST_LINE = 78


class SourceTextError(Exception):
    """A fault in what the package's texts are made from: the release history, the licence,
    a template or the maintainer given."""


@dataclass
class Release:
    version: str
    date: datetime.date
    line: int
    # Each change as its lines, without the "- " or the two-space indent.
    changes: list = field(default_factory=list)


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def parse_history(text, source="NEWS"):
    """Reads the releases, newest first. Lines before the first heading are free text."""
    releases = []
    for number, line in enumerate(text.splitlines(), start=1):
        where = f"{source}:{number}"
        if len(line) > LONGEST_LINE:
            raise SourceTextError(f"{where}: longer than {LONGEST_LINE} characters")
        heading = HEADING.match(line)
        if heading:
            try:
                date = datetime.date.fromisoformat(heading.group(2))
            except ValueError as error:
                raise SourceTextError(f"{where}: {error}") from None
            releases.append(Release(heading.group(1), date, number))
            continue
        if not releases or not line.strip():
            continue
        current = releases[-1]
        if line.startswith("- ") and line[2:].strip():
            current.changes.append([line[2:].strip()])
        elif line.startswith("  ") and line.strip() and current.changes:
            current.changes[-1].append(line.strip())
        else:
            raise SourceTextError(
                f"{where}: expected a release heading, a change starting with '- ' "
                f"or its continuation indented by two spaces")

    if not releases:
        raise SourceTextError(f"{source}: no release heading such as '1.0.0 (2026-12-11)'")
    for newer, older in zip(releases, releases[1:]):
        if version_key(newer.version) <= version_key(older.version):
            raise SourceTextError(f"{source}:{older.line}: release {older.version} is not older "
                               f"than {newer.version} above it; the newest comes first")
        if newer.date < older.date:
            raise SourceTextError(f"{source}:{newer.line}: release {newer.version} is dated before "
                               f"the older release {older.version}")
    for release in releases:
        if not release.changes:
            raise SourceTextError(f"{source}:{release.line}: release {release.version} lists no change")
    return releases


def debian_changelog(releases, package, maintainer, distribution="unstable"):
    if not re.fullmatch(r"[^<>@\n]+ <[^<>@\s]+@[^<>@\s]+>", maintainer):
        raise SourceTextError(f"maintainer '{maintainer}' is not of the form 'Name <address>'")
    entries = []
    for release in releases:
        lines = [f"{package} ({release.version}) {distribution}; urgency=medium", ""]
        for change in release.changes:
            lines.append("  * " + change[0])
            lines.extend("    " + more for more in change[1:])
        midnight = datetime.datetime.combine(release.date, datetime.time(),
                                             tzinfo=datetime.timezone.utc)
        lines += ["", f" -- {maintainer}  {email.utils.format_datetime(midnight)}"]
        entries.append("\n".join(lines) + "\n")
    return "\n".join(entries)


def appstream_releases(releases):
    lines = []
    for release in releases:
        lines.append(f"<release version={quoteattr(release.version)} "
                     f"date=\"{release.date.isoformat()}\">")
        lines.append("  <description>")
        texts = [escape(" ".join(change)) for change in release.changes]
        if len(texts) == 1:
            lines.append(f"    <p>{texts[0]}</p>")
        else:
            lines.append("    <ul>")
            lines.extend(f"      <li>{text}</li>" for text in texts)
            lines.append("    </ul>")
        lines.append("  </description>")
        lines.append("</release>")
    return lines


def fill(template, releases):
    """Puts the newest version and date, and the AppStream releases, into a template."""
    newest = releases[0]

    def releases_block(match):
        indent = match.group(1)
        return "\n".join(indent + line for line in appstream_releases(releases))

    text = re.sub(r"^([ \t]*)@APPSTREAM_RELEASES@[ \t]*$", releases_block, template,
                  flags=re.MULTILINE)
    text = text.replace("@VERSION@", newest.version).replace("@DATE@", newest.date.isoformat())
    left = re.search(r"@[A-Z_]+@", text)
    if left:
        raise SourceTextError(f"the template holds the unknown placeholder {left.group(0)}")
    return text


def debian_copyright(licence, upstream_name):
    """A machine-readable copyright file for the MIT licence text in LICENSE."""
    paragraphs = [part.strip("\n") for part in re.split(r"\n\s*\n", licence.strip())]
    if not paragraphs or paragraphs[0] != "MIT License":
        raise SourceTextError("LICENSE does not start with 'MIT License'")
    holders = []
    for line in paragraphs[1].splitlines() if len(paragraphs) > 1 else []:
        holder = re.fullmatch(r"Copyright \(c\) (.+)", line.strip())
        if not holder:
            raise SourceTextError(f"LICENSE: '{line}' is not a line 'Copyright (c) YEAR NAME'")
        holders.append(holder.group(1))
    body = paragraphs[2:]
    if not holders or not body:
        raise SourceTextError("LICENSE lacks its copyright line or its terms")
    # Debian calls the MIT licence by its other name, Expat.
    lines = [
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
        f"Upstream-Name: {upstream_name}",
        "",
        "Files: *",
        "Copyright: " + "\n           ".join(holders),
        "License: Expat",
    ]
    for index, paragraph in enumerate(body):
        if index:
            lines.append(" .")
        lines.extend(" " + line.strip() for line in paragraph.splitlines())
    return "\n".join(lines) + "\n"


def write(path, text):
    data = text.encode("utf-8")
    with open(path, "wb") as output:
        if path.endswith(".gz"):
            with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=output,
                               mtime=0) as packed:
                packed.write(data)
        else:
            output.write(data)


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    newest = commands.add_parser("newest-version")
    newest.add_argument("history")
    changelog = commands.add_parser("debian-changelog")
    changelog.add_argument("history")
    changelog.add_argument("output")
    changelog.add_argument("--package", required=True)
    changelog.add_argument("--maintainer", required=True)
    filler = commands.add_parser("fill")
    filler.add_argument("history")
    filler.add_argument("template")
    filler.add_argument("output")
    copyright_file = commands.add_parser("debian-copyright")
    copyright_file.add_argument("licence")
    copyright_file.add_argument("output")
    copyright_file.add_argument("--upstream-name", required=True)
    options = parser.parse_args(arguments)

    try:
        if options.command == "debian-copyright":
            write(options.output, debian_copyright(read(options.licence), options.upstream_name))
            return 0
        releases = parse_history(read(options.history), options.history)
        if options.command == "newest-version":
            print(releases[0].version)
        elif options.command == "debian-changelog":
            write(options.output, debian_changelog(releases, options.package, options.maintainer))
        else:
            write(options.output, fill(read(options.template), releases))
    except SourceTextError as error:
        print(f"package_texts.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
