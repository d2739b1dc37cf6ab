"""The package texts made from the release history and the licence: what a packager and a
software centre read, and the histories that must be refused rather than shipped."""

import gzip
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

import package_texts
from package_texts import SourceTextError

TWO_RELEASES = textwrap.dedent("""\
    Free text above the first release is not read.
    - Not even a line that looks like a change.

    1.1.0 (2027-03-01)
    - Walls & crosses are drawn <sharper>; the cat is quicker.
    - A change that goes on
      over a second line.

    1.0.0 (2026-12-11)
    - The first release.
    """)


class ReleaseHistoryTest(unittest.TestCase):
    def test_debian_changelog_has_an_entry_per_release_signed_on_its_date(self):
        changelog = package_texts.debian_changelog(
            package_texts.parse_history(TWO_RELEASES), "morlune", "A Packager <a@example.org>")
        self.assertEqual(changelog, textwrap.dedent("""\
            morlune (1.1.0) unstable; urgency=medium

              * Walls & crosses are drawn <sharper>; the cat is quicker.
              * A change that goes on
                over a second line.

             -- A Packager <a@example.org>  Mon, 01 Mar 2027 00:00:00 +0000

            morlune (1.0.0) unstable; urgency=medium

              * The first release.

             -- A Packager <a@example.org>  Fri, 11 Dec 2026 00:00:00 +0000
            """))
        # Debian's own parser reads both entries back with their versions and dates.
        with tempfile.NamedTemporaryFile("w", suffix=".changelog") as file:
            file.write(changelog)
            file.flush()
            parsed = subprocess.run(
                ["dpkg-parsechangelog", "-l", file.name, "--all", "--format", "rfc822"],
                capture_output=True, text=True, check=True)
        fields = [line for line in parsed.stdout.splitlines()
                  if line.startswith(("Version:", "Date:"))]
        self.assertEqual(fields, ["Version: 1.1.0", "Date: Mon, 01 Mar 2027 00:00:00 +0000",
                                  "Version: 1.0.0", "Date: Fri, 11 Dec 2026 00:00:00 +0000"])
        self.assertEqual(parsed.stderr, "")

    def test_appstream_releases_escape_the_text_and_join_continued_lines(self):
        template = "<releases>\n  @APPSTREAM_RELEASES@\n</releases>\n<v>@VERSION@ @DATE@</v>\n"
        filled = package_texts.fill(template, package_texts.parse_history(TWO_RELEASES))
        self.assertEqual(filled, textwrap.dedent("""\
            <releases>
              <release version="1.1.0" date="2027-03-01">
                <description>
                  <ul>
                    <li>Walls &amp; crosses are drawn &lt;sharper&gt;; the cat is quicker.</li>
                    <li>A change that goes on over a second line.</li>
                  </ul>
                </description>
              </release>
              <release version="1.0.0" date="2026-12-11">
                <description>
                  <p>The first release.</p>
                </description>
              </release>
            </releases>
            <v>1.1.0 2027-03-01</v>
            """))

    def test_a_placeholder_the_tool_does_not_know_is_refused(self):
        with self.assertRaisesRegex(SourceTextError, "@RELEASE_DATE@"):
            package_texts.fill("date @RELEASE_DATE@\n", package_texts.parse_history(TWO_RELEASES))

    def test_histories_that_would_ship_a_wrong_or_unreadable_record_are_refused(self):
        cases = [
            ("no release at all", "Only free text.\n", "no release heading"),
            ("older release above a newer one",
             "1.0.0 (2026-12-11)\n- a\n\n1.1.0 (2026-12-12)\n- b\n", "not older than 1.0.0"),
            ("the same version twice",
             "1.0.0 (2026-12-11)\n- a\n\n1.0.0 (2026-12-11)\n- b\n", "not older than 1.0.0"),
            ("versions compared as numbers, not text",
             "1.9.0 (2026-12-11)\n- a\n\n1.10.0 (2026-12-01)\n- b\n", "not older than 1.9.0"),
            ("newer release dated before an older one",
             "1.1.0 (2026-12-01)\n- a\n\n1.0.0 (2026-12-11)\n- b\n", "dated before"),
            ("release without changes", "1.1.0 (2026-12-12)\n\n1.0.0 (2026-12-11)\n- b\n",
             "1.1.0 lists no change"),
            ("date that does not exist", "1.0.0 (2026-02-30)\n- a\n", "NEWS:1"),
            ("stray text under a release", "1.0.0 (2026-12-11)\nFixed things.\n", "NEWS:2"),
            ("continuation with no change above", "1.0.0 (2026-12-11)\n  more\n", "NEWS:2"),
            ("line too long for the changelog", "1.0.0 (2026-12-11)\n- " + "x" * 77 + "\n",
             "NEWS:2: longer than 78"),
        ]
        for name, history, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(SourceTextError, message):
                    package_texts.parse_history(history)

    def test_the_changelog_is_signed_only_by_a_name_with_an_address(self):
        releases = package_texts.parse_history(TWO_RELEASES)
        for maintainer in ["Velko", "<a@example.org>", "Velko <not an address>"]:
            with self.subTest(maintainer):
                with self.assertRaisesRegex(SourceTextError, "Name <address>"):
                    package_texts.debian_changelog(releases, "morlune", maintainer)


class VersionAgreementTest(unittest.TestCase):
    """The configure stops when the history's newest release is not the version built."""

    ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

    def configure(self, project_version):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "packaging"))
            shutil.copy(os.path.join(self.ROOT, "packaging", "package_texts.py"),
                        os.path.join(folder, "packaging"))
            with open(os.path.join(folder, "NEWS"), "w", encoding="utf-8") as news:
                news.write("1.1.0 (2027-03-01)\n- b\n\n1.0.0 (2026-12-11)\n- a\n")
            module = os.path.join(self.ROOT, "cmake", "ReleaseHistory.cmake")
            with open(os.path.join(folder, "CMakeLists.txt"), "w", encoding="utf-8") as lists:
                lists.write("cmake_minimum_required(VERSION 3.25)\n"
                            f"project(Fixture VERSION {project_version} LANGUAGES NONE)\n"
                            f"include({module})\n")
            cmake = os.environ.get("MORLUNE_CMAKE", "cmake")
            return subprocess.run([cmake, "-S", folder, "-B", os.path.join(folder, "build")],
                                  capture_output=True, text=True)

    def test_the_newest_release_must_be_the_project_version(self):
        for version, agrees in [("1.1.0", True), ("1.0.0", False), ("1.2.0", False)]:
            with self.subTest(version):
                result = self.configure(version)
                if agrees:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn("The newest release in NEWS is 1.1.0", result.stderr)


class DebianCopyrightTest(unittest.TestCase):
    LICENCE = textwrap.dedent("""\
        MIT License

        Copyright (c) 2026 Velko
        Copyright (c) 2027 Someone Else

        Permission is granted,
        as below.

        THE SOFTWARE IS PROVIDED "AS IS".
        """)

    def test_the_licence_becomes_a_machine_readable_copyright_file(self):
        self.assertEqual(package_texts.debian_copyright(self.LICENCE, "Morlune"), textwrap.dedent("""\
            Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
            Upstream-Name: Morlune

            Files: *
            Copyright: 2026 Velko
                       2027 Someone Else
            License: Expat
             Permission is granted,
             as below.
             .
             THE SOFTWARE IS PROVIDED "AS IS".
            """))

    def test_a_licence_it_cannot_name_is_refused(self):
        cases = [
            ("another licence", "Apache License\n\nCopyright (c) 2026 Velko\n\nTerms.\n"),
            ("no copyright line", "MIT License\n\nPermission is granted.\n\nAS IS.\n"),
            ("no terms", "MIT License\n\nCopyright (c) 2026 Velko\n"),
        ]
        for name, licence in cases:
            with self.subTest(name):
                with self.assertRaises(SourceTextError):
                    package_texts.debian_copyright(licence, "Morlune")


class CompressedOutputTest(unittest.TestCase):
    def test_gzipped_output_is_the_same_bytes_every_time_at_the_highest_level(self):
        with tempfile.TemporaryDirectory() as folder:
            first, second = (os.path.join(folder, name) for name in ("a.gz", "b.gz"))
            package_texts.write(first, "some text\n")
            package_texts.write(second, "some text\n")
            with open(first, "rb") as file:
                data = file.read()
            with open(second, "rb") as file:
                self.assertEqual(file.read(), data)
        self.assertEqual(gzip.decompress(data), b"some text\n")
        flags, mtime, extra = data[3], data[4:8], data[8]
        self.assertEqual(flags & 0x08, 0, "the header names a file")
        self.assertEqual(mtime, b"\0\0\0\0", "the header holds a time stamp")
        self.assertEqual(extra, 2, "not marked as compressed at the highest level")


if __name__ == "__main__":
    unittest.main()
