#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check-translations.py LUPDATE SOURCE_DIR SHIPPED DRAFTS [LUPDATE OPTION...]

Runs lupdate over the sources into copies of the .ts files and fails when a shipped language lacks a translation,
or when any language, draft or shipped, is out of step with the sources: a text they have that the file lacks, or a
translation of a text they no longer have. SHIPPED and DRAFTS are ;-separated language lists."""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def problems_of(ts_file, complete):
    """What is wrong with the file lupdate has updated: (kind, context, source) for each message."""
    found = []
    for context in ET.parse(ts_file).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            kind = message.find('translation').get('type')
            if kind in ('vanished', 'obsolete'):
                found.append(('no longer in the sources', name, message.findtext('source')))
            elif kind == 'unfinished' and complete:
                found.append(('not translated', name, message.findtext('source')))
    return found


def main():
    lupdate, root, shipped, drafts, *options = sys.argv[1:]
    root = pathlib.Path(root)
    languages = [(language, True) for language in shipped.split(';') if language]
    languages += [(language, False) for language in drafts.split(';') if language]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for language, complete in languages:
            original = root / 'translations' / f'corvane_{language}.ts'
            copy = pathlib.Path(work) / original.name
            shutil.copyfile(original, copy)
            run = subprocess.run([lupdate, *options, '-I', str(root / 'src'), str(root / 'src'), '-ts', str(copy)],
                                 capture_output=True, text=True, check=True)
            summary = re.search(r'Found (\d+) source text\(s\) \((\d+) new', run.stdout)
            if not summary:
                print(f'{language}: lupdate gave no summary:\n{run.stdout}{run.stderr}')
                failed = True
                continue
            new = int(summary.group(2))
            problems = problems_of(copy, complete)
            if new:
                print(f'{language}: {new} text(s) of the sources are missing from {original.name}')
            for kind, context, source in problems:
                print(f'{language}: {kind}: [{context}] {source!r}')
            if new or problems:
                failed = True
            else:
                print(f'{language}: {summary.group(1)} texts, {"complete" if complete else "in step"}')
    if failed:
        print('Run "ninja update_translations" in the build folder, then translate what the shipped languages lack.')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
