#!/usr/bin/env python3
"""Brings a translation table (src/resources/translations/*.ts) up to date with the sources.

  update_translations.py TABLE                 runs lupdate over src/ into a copy of TABLE and writes
                                               TABLE back in its own order: contexts and messages stay
                                               where they are, new texts are added at the end of their
                                               context, retired ones are dropped; then lists what has
                                               no translation. Only the contexts (windows) the table
                                               has are kept, so that a table covering some windows
                                               stays as it is
  update_translations.py TABLE --all-contexts  and adds the contexts it lacks at the end of the file
                                               (the English table covers every window)
  update_translations.py TABLE --fill F.tsv    and fills translations from F.tsv, one per line:
                                               context<TAB>source<TAB>translation (context "*" for
                                               every context's untranslated entry; "\\n" stands for
                                               a line break)

lupdate itself would sort the contexts and rewrite every line, which makes a review of the table's
change unreadable. The check in CI (tst_Translations) fails on any text this script lists.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_table(path):
    """[(context, [(source, translation, finished)])] in the file's order; repeated contexts join."""
    contexts, index = [], {}
    for context in ET.parse(path).getroot().findall('context'):
        name = context.findtext('name')
        if name not in index:
            index[name] = len(contexts)
            contexts.append((name, []))
        messages = contexts[index[name]][1]
        for message in context.findall('message'):
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'unfinished'
            if kind in ('obsolete', 'vanished'):
                continue
            # A damaged entry may hold several sources: each is a message of its own.
            for source in message.findall('source'):
                messages.append((source.text or '', (translation.text or '') if translation is not None else '',
                                 kind != 'unfinished' and bool(translation is not None and translation.text)))
    return contexts


def escape(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def write_table(path, language, contexts):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s" sourcelanguage="zh_CN">' % language]
    for name, messages in contexts:
        if not messages:
            continue
        lines += ['<context>', '    <name>%s</name>' % escape(name)]
        for source, translation, finished in messages:
            kind = '' if finished else ' type="unfinished"'
            lines += ['    <message>', '        <source>%s</source>' % escape(source),
                      '        <translation%s>%s</translation>' % (kind, escape(translation)), '    </message>']
        lines.append('</context>')
    lines.append('</TS>')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


def run_lupdate(table, lupdate):
    """The sources' texts by context, in lupdate's order, with lupdate's guesses for new ones."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(table))
        with open(table, encoding='utf-8') as f, open(copy, 'w', encoding='utf-8') as out:
            out.write(f.read())
        subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none', os.path.join(ROOT, 'src'),
                        '-ts', copy], check=True)
        return read_table(copy)


def read_fills(path):
    fills = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != 3:
                sys.exit('%s:%d: context<TAB>source<TAB>translation' % (path, number))
            context, source, translation = (part.replace('\\n', '\n') for part in parts)
            fills[(context, source)] = translation
    return fills


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('table')
    parser.add_argument('--fill')
    parser.add_argument('--all-contexts', action='store_true')
    parser.add_argument('--lupdate', default='lupdate')
    options = parser.parse_args()

    language = ET.parse(options.table).getroot().get('language')
    old = read_table(options.table)
    fresh = run_lupdate(options.table, options.lupdate)
    fills = read_fills(options.fill) if options.fill else {}
    kept_contexts = None if options.all_contexts else {name for name, _ in old}

    current = {name: {source: (translation, finished) for source, translation, finished in messages}
               for name, messages in fresh}
    order = {name: [source for source, _, _ in messages] for name, messages in fresh}
    merged, placed = [], set()
    for name, messages in old:
        if name not in current:
            continue
        sources = [source for source, _, _ in messages if source in current[name]]
        seen = set(sources)
        sources += [source for source in order[name] if source not in seen]
        merged.append((name, sources))
        placed.add(name)
    for name, _ in fresh:
        if name not in placed and (kept_contexts is None or name in kept_contexts or
                                   any(context == name for context, _ in fills)):
            merged.append((name, order[name]))

    contexts, missing = [], []
    for name, sources in merged:
        messages = []
        for source in list(dict.fromkeys(sources)):
            translation, finished = current[name][source]
            fill = fills.get((name, source))
            if fill is None and not finished:
                fill = fills.get(('*', source))
            if fill is not None:
                translation, finished = fill, True
            if not finished:
                missing.append((name, source, translation))
            messages.append((source, translation, finished))
        contexts.append((name, messages))
    write_table(options.table, language, contexts)
    for name, source, guess in missing:
        print('%s\t%s\t%s' % (name, source.replace('\n', '\\n'), guess.replace('\n', '\\n')))
    print('%d texts without a finished translation' % len(missing), file=sys.stderr)
    return 0


if __name__ == '__main__':
    sys.exit(main())
