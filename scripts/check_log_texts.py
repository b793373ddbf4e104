#!/usr/bin/env python3
"""The program's log lines say something: no log text is a row of repeated keys.

  check_log_texts.py [SOURCE_DIR ...]     (default: the tree's src/)

A line such as "onTranslateStateChanged11111" or "face info test 11111" tells whoever reads the log
only that someone once typed it to find a place in the code. This check reads the string literals
of the log calls in the sources (UILogImpl, the bridge's log, qDebug/qInfo/qWarning/qCritical and
their logging-category forms) and reports each literal that holds a run of one character four
times or more (digits or letters, "11111", "xxxx") or a word with three repeated digits glued to
its end ("tips111"). Colours and other style texts are no log texts and are never read. Exits with
1 and one line per finding, "file:line: text", when there is one.
"""

import os
import re
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
# A log call up to its opening parenthesis; its arguments follow, up to the end of the statement.
LOG_CALL = re.compile(r'\b(?:UILogImpl|(?:->|\.)log|qC?(?:Debug|Info|Warning|Critical))\s*\(')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
REPEATED = re.compile(r'([0-9A-Za-z])\1{3,}|[A-Za-z]((\d)\3{2,})\b')
SOURCE_SUFFIXES = ('.cpp', '.h')


def statement_after(text, start):
    """The text from `start` to the semicolon that ends the statement, outside string literals."""
    i = start
    depth = 0
    while i < len(text):
        c = text[i]
        if c == '"':
            match = LITERAL.match(text, i)
            i = match.end() if match else i + 1
            continue
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
            if depth <= 0:
                return text[start:i + 1]
        elif c == ';':
            return text[start:i]
        i += 1
    return text[start:]


def findings_in(path):
    with open(path, encoding='utf-8', errors='replace') as source:
        text = source.read()
    for call in LOG_CALL.finditer(text):
        arguments = statement_after(text, call.end() - 1)
        for literal in LITERAL.finditer(arguments):
            if REPEATED.search(literal.group(1)):
                line = text.count('\n', 0, call.end() - 1 + literal.start()) + 1
                yield line, literal.group(1)


def main(argv):
    folders = argv[1:] or [os.path.join(ROOT, 'src')]
    found = 0
    for folder in folders:
        for base, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, name)
                for line, literal in findings_in(path):
                    found += 1
                    print(f'{os.path.relpath(path, ROOT)}:{line}: log text without meaning: "{literal}"')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
