#!/usr/bin/env python3
"""The program's list of windows (tests/app/windows.txt) against its sources and its roads.

  check_windows.py --list L --sources S            every window class in S has a line in L, and
                                                   every line names a class that S defines
  check_windows.py --list L --sources S --shown D  and: every line that needs a road was shown by
                                                   one (the union of the records in D), and every
                                                   window of our own a road showed is on the list
  check_windows.py --list L --sources S --doc MD --shots P --pictures O
                                                   writes the windows page MD with each window's
                                                   pictures from P, made small, into O, and refuses
                                                   every picture that shows nothing (below)
  check_windows.py --list L --sources S --shots P  only refuses the pictures in P that show nothing

A picture shows nothing when, inside its frame (a thin border, and the title bar at the top), one
colour covers more than 97 % of it and fewer than 1,500 pixels show anything else: a blank page, a
page behind its loading spinner, a black video area. (A page with a few lines of text on white in a
large window is more than 99 % white, but its text is thousands of pixels.) A window whose look is
nearly one colour by design is listed in NEARLY_ONE_COLOUR with the reason.

A window class is one that derives (through any of our classes) from a top-level base: the
frameless bases, BaseWidget (frameless top-level without a parent), QDialog, QMainWindow, QMenu;
one whose code makes it a window with a window-type flag (Qt::Window, Qt::Tool, Qt::Popup, ...); or a
widget class of ours made without a parent ("new X(nullptr"). What these miss (a widget made top-level
some other way) the roads' records catch: a shown window of ours that is not on the list fails.
"""

import argparse
import os
import re
import shutil
import sys

TOP_LEVEL_BASES = {
    'ZeFramelessWidget', 'ZeFramelessDialog', 'BaseWidget', 'QDialog', 'QMainWindow', 'QMenu',
    'QSplashScreen', 'QMessageBox', 'QWizard', 'QFileDialog', 'QInputDialog', 'QColorDialog',
}
# Qt's widget classes ours derive from: a widget made without a parent is a window.
QT_WIDGETS = {
    'QWidget', 'QFrame', 'QLabel', 'QAbstractButton', 'QPushButton', 'QToolButton', 'QLineEdit', 'QTextEdit',
    'QTextBrowser', 'QPlainTextEdit', 'QScrollArea', 'QAbstractScrollArea', 'QOpenGLWidget', 'QWebEngineView',
    'QStackedWidget', 'QListWidget', 'QListView', 'QTableView', 'QTreeView', 'QComboBox', 'QSlider',
    'QSplitter', 'QGroupBox', 'QTabWidget', 'QProgressBar', 'QCheckBox', 'QRadioButton',
} | TOP_LEVEL_BASES
WINDOW_FLAGS = r'Qt::(?:Window|Tool|Popup|Dialog|Sheet|Drawer|SplashScreen|ToolTip)\b'
# Marks of lines that no road needs to show, each with the reason after the colon.
MARKS = ('no opener', 'base', 'child', 'road pending')

# A picture is refused when its most common colour covers more than this share inside its frame
# and the other colours fewer pixels than this (a loading spinner is a few hundred).
ONE_COLOUR_SHARE = 0.97
OTHER_PIXELS_MIN = 1500
# The frame left out of that measure, in pixels of the full-size picture: the border on every side
# and, above it, the title bar of a window tall enough to have one.
FRAME_BORDER = 3
TITLE_BAR = 44
TITLE_BAR_MIN_HEIGHT = 200
# Windows that are nearly one colour by what they are, each with the reason.
NEARLY_ONE_COLOUR = {
    'Annotation': 'a transparent layer over shared content: it shows only the strokes drawn on it',
    'ShareItemFocusWidget': 'the frame around a shared screen or region: transparent inside its border',
    'whiteboard': 'an empty board until somebody draws on it',
}

CLASS_DECL = re.compile(r'\bclass\s+(?:[A-Z][A-Z0-9_]*\s+)?(\w+)\s*(?:final\s*)?(?::\s*([^{;]+))?\{', re.S)
# A member function's definition, which this code base starts at the line's beginning.
FUNCTION_START = re.compile(r'^(?!\s)(?:[\w:<>,]+[\s*&]+)*(\w+)::~?\w+\s*\(', re.M)


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    return re.sub(r'//[^\n]*', '', text)


def read_sources(root):
    sources = {}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    sources[os.path.relpath(path, root)] = strip_comments(f.read())
    return sources


def class_bases(sources):
    bases = {}
    for text in sources.values():
        for m in CLASS_DECL.finditer(text):
            names = []
            for base in (m.group(2) or '').split(','):
                base = re.sub(r'^\s*(?:(?:public|protected|private|virtual)\s+)*', '', base).strip()
                if base:
                    names.append(base.split('<')[0].split('::')[-1].strip())
            bases.setdefault(m.group(1), []).extend(names)
    return bases


def derives_from(name, roots, bases, seen=frozenset()):
    if name in roots:
        return True
    return any(derives_from(b, roots, bases, seen | {name}) for b in bases.get(name, []) if b not in seen)


def parentless_classes(sources, bases):
    """Widget classes of ours made without a parent (the parent is the first argument here)."""
    found = set()
    for text in sources.values():
        for m in re.finditer(r'(?:\bnew\s+(\w+)|make_unique<(\w+)>)\s*\(\s*nullptr\s*[,)]', text):
            name = m.group(1) or m.group(2)
            if name in bases and derives_from(name, QT_WIDGETS, bases):
                found.add(name)
    return found


def statement_around(text, pos):
    start = max(text.rfind(';', 0, pos), text.rfind('{', 0, pos), text.rfind('}', 0, pos)) + 1
    end = text.find(';', pos)
    return start, text[start:end if end >= 0 else len(text)]


def flagged_classes(sources, bases):
    """Classes made windows by a window-type flag; returns (classes, unresolved sites)."""
    found, unresolved = {}, []
    for path, text in sources.items():
        # Flags kept in a constant are followed to where the constant is used.
        aliases = re.findall(r'\b(k\w+)\s*=\s*[^;]*' + WINDOW_FLAGS, text)
        pattern = re.compile(WINDOW_FLAGS + ('|\\b(?:' + '|'.join(aliases) + r')\b' if aliases else ''))
        for m in pattern.finditer(text):
            begin, statement = statement_around(text, m.start())
            line = text.count('\n', 0, m.start()) + 1
            if re.search(r'constexpr|=\s*Qt::|&\s*' + WINDOW_FLAGS + r'|testFlag|windowType\(\)', statement) \
                    and 'setWindowFlag' not in statement and 'new ' not in statement:
                continue  # a constant's definition or a test of a window's flags
            made = re.search(r'\bnew\s+(\w+)\s*\(', statement)
            receiver = re.search(r'(\w+)\s*(?:->|\.)\s*setWindowFlags?\s*\(', statement)
            name = None
            if made:
                name = made.group(1)
            elif receiver and receiver.group(1) != 'this':
                declared = None
                for d in re.finditer(r'\b(\w+)\s*\*\s*' + receiver.group(1) + r'\b(?:\s*=\s*new\s+(\w+))?',
                                     text[:m.start()]):
                    declared = d.group(2) or d.group(1)
                name = declared
            else:
                functions = list(FUNCTION_START.finditer(text, 0, begin))
                name = functions[-1].group(1) if functions else None
            if name in ('auto', None):
                unresolved.append('%s:%d' % (path, line))
            elif not re.match(r'Q[A-Z]', name):  # Qt's own classes make windows without a class of ours
                found.setdefault(name, '%s:%d' % (path, line))
    return found, unresolved


def window_classes(sources):
    bases = class_bases(sources)
    classes = {name for name in bases if derives_from(name, TOP_LEVEL_BASES, bases)}
    flagged, unresolved = flagged_classes(sources, bases)
    return classes | set(flagged) | parentless_classes(sources, bases), set(bases), unresolved


def read_list(path):
    """{class: (fields, line number)} and the list's faults."""
    entries, faults = {}, []
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            fields = [field.strip() for field in line.split('|')]
            if len(fields) != 5 or not all(fields[:3]):
                faults.append('%s:%d: a line is "class | English name | how to open it | 中文名 | 打开方式"'
                              % (path, number))
                continue
            if fields[0] in entries:
                faults.append('%s:%d: %s has a line already (line %d)' % (path, number, fields[0], entries[fields[0]][1]))
                continue
            entries[fields[0]] = (fields, number)
    return entries, faults


def mark_of(fields):
    road = fields[2]
    for mark in MARKS:
        if road.startswith(mark + ':'):
            return mark
    return None


def check_code(entries, windows, defined, unresolved, list_path):
    faults = ['%s: a window-type flag on a widget whose class cannot be told; name the class there' % site
              for site in unresolved]
    for name in sorted(windows - set(entries)):
        faults.append('%s: the window class %s has no line' % (list_path, name))
    for name, (fields, number) in sorted(entries.items()):
        if name not in defined:
            faults.append('%s:%d: no class %s in the sources' % (list_path, number, name))
    return faults


def check_shown(entries, folder, list_path):
    shown = {}
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            if name.endswith('.txt'):
                with open(os.path.join(folder, name), encoding='utf-8') as f:
                    for line in f:
                        if line.strip():
                            shown.setdefault(line.strip(), name[:-4])
    if not shown:
        return ['%s: no road recorded a window (did the roads run?)' % folder]
    faults = []
    for name, (fields, number) in sorted(entries.items()):
        if mark_of(fields) is None and name not in shown:
            faults.append('%s:%d: no road showed %s (%s)' % (list_path, number, name, fields[2]))
    for name, road in sorted(shown.items()):
        if name not in entries and not re.match(r'Q[A-Z]', name):
            faults.append('%s: %s showed the window %s, which has no line' % (list_path, road, name))
    pending = [name for name, (fields, _) in entries.items() if mark_of(fields) == 'road pending']
    if pending:
        print('windows no road reaches yet: ' + ', '.join(sorted(pending)))
    print('%d window classes shown by the roads' % len(set(shown) & set(entries)))
    return faults


def small_picture(source, target, width):
    try:
        from PIL import Image
    except ImportError:
        shutil.copyfile(source, target)
        return
    with Image.open(source) as picture:
        picture = picture.convert('RGB')
        if picture.width > width:
            picture = picture.resize((width, round(picture.height * width / picture.width)), Image.LANCZOS)
        picture = picture.quantize(colors=256, method=Image.MEDIANCUT)
        picture.save(target, optimize=True)


def one_colour_share(path):
    """The share of the picture's most common colour inside its frame, and the number of the other
    pixels there; None without PIL."""
    try:
        from PIL import Image
    except ImportError:
        return None
    with Image.open(path) as picture:
        picture = picture.convert('RGB')
        top = FRAME_BORDER + (TITLE_BAR if picture.height >= TITLE_BAR_MIN_HEIGHT else 0)
        box = (FRAME_BORDER, top, picture.width - FRAME_BORDER, picture.height - FRAME_BORDER)
        if box[2] <= box[0] or box[3] <= box[1]:
            box = (0, 0, picture.width, picture.height)
        inner = picture.crop(box)
        colours = inner.getcolors(inner.width * inner.height)
        most = max(count for count, _ in colours)
        return most / float(inner.width * inner.height), inner.width * inner.height - most


def check_pictures(shots, names=None):
    """Faults for the pictures in shots that show nothing (of the classes in names, if given)."""
    faults = []
    if not os.path.isdir(shots):
        return faults
    for picture in sorted(os.listdir(shots)):
        m = re.match(r'^window_(\w+)_(en|zh)\.png$', picture)
        if not m or (names is not None and m.group(1) not in names) or m.group(1) in NEARLY_ONE_COLOUR:
            continue
        measured = one_colour_share(os.path.join(shots, picture))
        if measured is None:
            return ['%s: the pictures cannot be measured without PIL (python3-pil)' % shots]
        share, others = measured
        if share > ONE_COLOUR_SHARE and others < OTHER_PIXELS_MIN:
            faults.append('%s: %.1f %% of it is one colour, %d pixels are not: the window was photographed '
                          'before it showed anything (a page loading, video not drawn), or list it in '
                          'NEARLY_ONE_COLOUR' % (os.path.join(shots, picture), share * 100, others))
    return faults


def write_doc(entries, doc, shots, pictures, width):
    os.makedirs(pictures, exist_ok=True)
    relative = os.path.relpath(pictures, os.path.dirname(os.path.abspath(doc)))
    sections = {'en': [], 'zh': []}
    missing = []
    for name, (fields, _) in sorted(entries.items(), key=lambda item: item[1][1]):
        mark = mark_of(fields)
        if mark in ('base', 'child'):
            continue
        for language, title, road in (('en', fields[1], fields[2]), ('zh', fields[3] or fields[1], fields[4] or fields[2])):
            shot = os.path.join(shots, 'window_%s_%s.png' % (name, language))
            picture = '%s_%s.png' % (name, language)
            # A pending road still tells how a user opens the window.
            road = re.sub(r'^(?:road pending: |待补道路：)', '', road)
            entry = ['### %s (`%s`)' % (title, name), '', road, '']
            if os.path.isfile(shot):
                small_picture(shot, os.path.join(pictures, picture), width)
            if os.path.isfile(os.path.join(pictures, picture)):
                entry += ['![%s](%s/%s)' % (title, relative, picture), '']
            else:
                missing.append('%s (%s)' % (name, language))
            sections[language] += entry
    with open(doc, 'w', encoding='utf-8') as f:
        f.write('# The windows / 窗口\n\n')
        f.write('Every window and dialog of the client, how a user opens it, and what it looks like; '
                'English first, then Chinese (the language chosen on the general settings page). '
                'Written by `scripts/screenshots.sh` from `tests/app/windows.txt` and the pictures '
                'the road tests take.\n\n')
        f.write('客户端的每个窗口和对话框、打开方式及其外观；先英文，后中文（常规设置页中选择的语言）。\n\n')
        f.write('## English\n\n' + '\n'.join(sections['en']) + '\n## 中文\n\n' + '\n'.join(sections['zh']))
    if missing:
        print('windows without a picture: ' + ', '.join(missing))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--list', required=True)
    parser.add_argument('--sources', required=True)
    parser.add_argument('--shown')
    parser.add_argument('--doc')
    parser.add_argument('--shots')
    parser.add_argument('--pictures')
    parser.add_argument('--width', type=int, default=560)
    options = parser.parse_args()

    entries, faults = read_list(options.list)
    windows, defined, unresolved = window_classes(read_sources(options.sources))
    faults += check_code(entries, windows, defined, unresolved, options.list)
    if options.shown:
        faults += check_shown(entries, options.shown, options.list)
    if options.doc and not faults:
        write_doc(entries, options.doc, options.shots, options.pictures, options.width)
    if options.shots:
        shown = {name for name, (fields, _) in entries.items() if mark_of(fields) not in ('base', 'child')}
        faults += check_pictures(options.shots, shown)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print('%d faults' % len(faults), file=sys.stderr)
        return 1
    print('%d windows on the list agree with the sources' % len(entries))
    return 0


if __name__ == '__main__':
    sys.exit(main())
