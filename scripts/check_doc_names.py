#!/usr/bin/env python3
"""The documents name what the tree has.

  check_doc_names.py [ROOT]     (default: the checkout this script is in)

Reads README.md, docs/*.md and every folder's README.md that git tracks, and reports:

- a link or picture (`[text](target)`, `![text](target)`) whose target is not in the tree, or whose
  `#anchor` is no heading of the Markdown file it points to;
- a name in backticks that looks like a file or folder of the tree (it starts with one of the
  tree's top folders, a folder of src/ or of the document's own folder, or it is a file name with a
  source or script extension) and is not there. A name is looked for from the top of the tree, from
  the document's folder and under src/ (the map names src/'s folders without the prefix). Names of
  other places (build folders, absolute paths, the home folder, the package's own tree, web
  addresses) are not the tree's and are skipped; a placeholder (`tst_<Class>.cpp`,
  `fuzz/corpus/<target>/`) is checked up to the folder before it, and a `*` as a pattern. A file
  the build makes from `NAME.in` counts as there;
- a `bench_`, `tst_` or `fuzz_` name that is neither a target or test of a CMakeLists.txt nor a
  source file's name;
- a package of scripts/packages.txt that README.md's dependency table does not name.

Exits with 1 and one line per finding ("document:line: what"), 0 when everything was found.
"""

import fnmatch
import os
import re
import subprocess
import sys

# A bare file name is looked for only with these endings: a name such as `rtcsdk.log`, `data.js` or
# `install_road_chat_window.png` is one that a run, a build or a page makes, not a file of the tree.
SOURCE_EXTENSIONS = ('.cpp', '.h', '.ui', '.py', '.cmake', '.tsv', '.md', '.qrc', '.ts')
# Folders a build or a run makes: documents name them, the tree does not hold them.
MADE_FOLDERS = ('build', 'build-rel', 'build-package', 'build-fuzz', 'Testing')
LINK = re.compile(r'!?\[[^\]]*\]\(([^)\s]+)\)')
CODE = re.compile(r'`([^`\n]+)`')
TARGET_NAME = re.compile(r'\b((?:bench|tst|fuzz)_[A-Za-z0-9_]*[A-Za-z0-9])')
CMAKE_TARGET = re.compile(r'\b(?:ze_add_test|ze_add_benchmark|add_executable|add_library|ze_add_fuzz_target)\s*\(\s*'
                          r'(?:NAME\s+)?([A-Za-z0-9_]+)')
CMAKE_TEST = re.compile(r'\badd_test\s*\(\s*NAME\s+([A-Za-z0-9_]+)')
FENCE = re.compile(r'^\s*```')


def tracked_files(root):
    """The files git tracks; outside a checkout, every file but those of the build folders."""
    try:
        out = subprocess.run(['git', '-C', root, 'ls-files', '-z'], check=True, capture_output=True).stdout
        return [name for name in out.decode('utf-8').split('\0') if name]
    except (OSError, subprocess.CalledProcessError):
        names = []
        for folder, subfolders, files in os.walk(root):
            subfolders[:] = [d for d in subfolders if d != '.git' and not d.startswith(MADE_FOLDERS)]
            names.extend(os.path.relpath(os.path.join(folder, f), root) for f in files)
        return names


def documents(files):
    return sorted(name for name in files
                  if name == 'README.md' or name.endswith('/README.md')
                  or (name.startswith('docs/') and name.count('/') == 1 and name.endswith('.md')))


class Tree:
    def __init__(self, root, files):
        self.root = root
        self.files = set(files)
        self.folders = set()
        for name in files:
            parts = name.split('/')
            for i in range(1, len(parts)):
                self.folders.add('/'.join(parts[:i]))
        self.basenames = {os.path.basename(name) for name in files}
        self.top = {name.split('/')[0] for name in files}
        self.src_folders = {name.split('/')[1] for name in files if name.startswith('src/') and name.count('/') > 1}
        self.targets = set()
        for name in files:
            if os.path.basename(name) == 'CMakeLists.txt':
                with open(os.path.join(root, name), encoding='utf-8') as cmake:
                    text = cmake.read()
                self.targets.update(CMAKE_TARGET.findall(text))
                self.targets.update(CMAKE_TEST.findall(text))
        self.targets.update(os.path.splitext(b)[0] for b in self.basenames)

    def has(self, path):
        path = path.rstrip('/')
        if not path or path == '.':
            return True
        if any(c in path for c in '*?['):
            return any(fnmatch.fnmatch(name, path) for name in self.files)
        return (path in self.files or path in self.folders or path + '.in' in self.files
                or path + '.h' in self.files or path + '.cpp' in self.files)

    def has_basename(self, name):
        if any(c in name for c in '*?['):
            return any(fnmatch.fnmatch(base, name) for base in self.basenames)
        return name in self.basenames or name + '.in' in self.basenames

    def target(self, name):
        return name in self.targets or any(t.startswith(name + '_') for t in self.targets)


def anchors(path):
    """The anchors of a Markdown file's headings, as the rendered page names them."""
    found = set()
    with open(path, encoding='utf-8') as source:
        for line in source:
            heading = re.match(r'^#{1,6}\s+(.*?)\s*$', line)
            if heading:
                slug = re.sub(r'[^\w\- ]', '', heading.group(1).lower()).replace(' ', '-')
                found.add(slug)
    return found


def normalised(path):
    parts = []
    for part in path.split('/'):
        if part in ('', '.'):
            continue
        if part == '..':
            if not parts:
                return None
            parts.pop()
        else:
            parts.append(part)
    return '/'.join(parts)


def candidates(doc_dir, name):
    """Where a name may be: from the top, from the document's folder, under src/."""
    places = [name, os.path.join(doc_dir, name) if doc_dir else name, 'src/' + name]
    return [p for p in (normalised(place) for place in places) if p is not None]


def path_like(tree, doc_dir, token):
    """The part of a backticked token to look for, or None when it names no place of the tree."""
    token = token.strip('.,;:()"\'')
    if not token or token.startswith(('/', '~', '$', ':', '-', '@', '#')) or '://' in token or '=' in token:
        return None
    cut = min([token.index(c) for c in '<{' if c in token] or [len(token)])
    if cut < len(token):
        token = token[:cut]
        if '/' not in token:
            return None
        token = token[:token.rindex('/') + 1]
    first = token.split('/')[0]
    if first in MADE_FOLDERS:
        return None
    if '/' in token:
        if first in tree.top:
            return token
        # A folder of src/ or of the document's own folder, named without its prefix, is named as a
        # folder (`meeting/kit/`) or a file (`web/i18n.js`); `engine/clientId` is a settings key.
        own = {n[len(doc_dir) + 1:].split('/')[0] for n in tree.files if doc_dir and n.startswith(doc_dir + '/')}
        if (first in tree.src_folders or first in own) and (token.endswith('/') or '.' in token.split('/')[-1]):
            return token
        return None
    if token.lower().endswith(SOURCE_EXTENSIONS) and re.fullmatch(r'[A-Za-z0-9_.*-]+', token):
        return token
    return None


def check_document(tree, doc, findings):
    doc_dir = os.path.dirname(doc)
    with open(os.path.join(tree.root, doc), encoding='utf-8') as source:
        lines = source.read().split('\n')
    in_fence = False
    for number, line in enumerate(lines, 1):
        if FENCE.match(line):
            in_fence = not in_fence
        where = '%s:%d' % (doc, number)
        for target in LINK.findall(line):
            if re.match(r'^[a-z]+:', target) or target.startswith('#'):
                continue
            path = normalised(os.path.join(doc_dir, target.split('#')[0]))
            if path is None or not tree.has(path):
                findings.append('%s: link to %s: not in the tree' % (where, target))
            elif '#' in target and path.endswith('.md'):
                if target.split('#', 1)[1] not in anchors(os.path.join(tree.root, path)):
                    findings.append('%s: link to %s: no such heading there' % (where, target))
        spans = [line] if in_fence else CODE.findall(line)
        for span in spans:
            for token in span.split():
                name = path_like(tree, doc_dir, token)
                if name is None:
                    continue
                if '/' not in name:
                    if not tree.has_basename(name):
                        findings.append('%s: %s: no such file in the tree' % (where, name))
                elif not any(tree.has(place) for place in candidates(doc_dir, name)):
                    findings.append('%s: %s: not in the tree' % (where, name))
        for name in TARGET_NAME.findall(line):
            if not tree.target(name):
                findings.append('%s: %s: no such target, test or source' % (where, name))


def check_packages(tree, findings):
    listed = os.path.join(tree.root, 'scripts', 'packages.txt')
    readme = os.path.join(tree.root, 'README.md')
    with open(listed, encoding='utf-8') as source:
        packages = [line.strip() for line in source if line.strip() and not line.startswith('#')]
    with open(readme, encoding='utf-8') as source:
        named = set()
        for line in source:
            if line.startswith('|'):
                first = line.split('|')[1]
                named.update(re.findall(r'[a-z0-9][a-z0-9.+-]+', re.sub(r'\([^)]*\)', '', first)))
    for package in packages:
        if package not in named:
            findings.append('README.md: the dependency table does not name %s (scripts/packages.txt)' % package)


def main():
    root = os.path.realpath(sys.argv[1] if len(sys.argv) > 1
                            else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    files = tracked_files(root)
    tree = Tree(root, files)
    findings = []
    docs = documents(files)
    for doc in docs:
        check_document(tree, doc, findings)
    check_packages(tree, findings)
    for finding in findings:
        print(finding)
    print('check_doc_names: %d documents, %d names not found' % (len(docs), len(findings)))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
