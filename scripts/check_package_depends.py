#!/usr/bin/env python3
"""Every library and plugin an installed client loads comes from a package the Debian package depends on.

  check_package_depends.py PACKAGE.deb ROOT MAPPED

MAPPED lists the files the running client and the processes it started had mapped, one path a line
(scripts/install-road-user.py writes it at the end of the install road, when the meeting's pages
have loaded); ROOT is the folder the package was unpacked into, whose files are the package's own.
Of the other files, each ELF file (a library, a plugin, a helper program such as the web engine's)
is looked up in dpkg's lists of installed files, and its package must be a dependency of the
package, directly or through the dependencies of its dependencies (Depends and Pre-Depends, every
alternative, virtual packages through what provides them; essential packages count as present,
as Debian needs no dependency on them). dpkg-shlibdeps finds only the libraries the programs link;
the plugins that Qt and the web engine load at run time (platform, image formats, SQL drivers,
icon engines, the web engine's helper) are named by hand in cmake/ZePackage.cmake, and this check
tells when one is missing. Prints the plugins and their packages; exits with 1, and each file
whose package is not a dependency, when there is one.
"""

import glob
import os
import re
import subprocess
import sys


def installed_files():
    """dpkg's installed files: path -> package."""
    owners = {}
    for listing in glob.glob('/var/lib/dpkg/info/*.list'):
        package = os.path.basename(listing)[:-len('.list')].split(':')[0]
        with open(listing, encoding='utf-8', errors='replace') as lines:
            for line in lines:
                owners.setdefault(line.rstrip('\n'), package)
    return owners


def owner(path, owners, resolved):
    """The package that installed `path`, found under /usr-merged and linked names too."""
    candidates = [path]
    if path.startswith('/usr/'):
        candidates.append(path[len('/usr'):])
    else:
        candidates.append('/usr' + path)
    for candidate in candidates:
        if candidate in owners:
            return owners[candidate]
    if not resolved:
        # A mapped file is named by its real path; dpkg may list it by a linked folder or name.
        for listed, package in owners.items():
            if '.so' in listed or '/bin/' in listed or '/libexec/' in listed or '/lib/' in listed:
                real = os.path.realpath(listed)
                if real != listed:
                    resolved.setdefault(real, package)
    return resolved.get(path) or resolved.get(os.path.realpath(path))


def is_elf(path):
    try:
        with open(path, 'rb') as data:
            return data.read(4) == b'\x7fELF'
    except OSError:
        return False


def names(field):
    """The package names of a Depends-like field, every alternative of each entry."""
    found = []
    for entry in field.split(','):
        for alternative in entry.split('|'):
            name = re.sub(r'\(.*?\)|\[.*?\]|<.*?>', '', alternative).strip().split(':')[0]
            if name:
                found.append(name)
    return found


def closure(roots):
    """The installed packages that `roots` bring, with the essential ones."""
    output = subprocess.run(
        ['dpkg-query', '-W', '-f', '${db:Status-Abbrev}\t${Package}\t${Essential}\t${Depends}\t${Pre-Depends}\t${Provides}\n'],
        capture_output=True, text=True, check=True).stdout
    depends, providers, essential = {}, {}, []
    for line in output.splitlines():
        status, package, is_essential, needs, pre, provides = (line.split('\t') + [''] * 6)[:6]
        if not status.startswith('ii'):
            continue
        depends[package] = names(needs) + names(pre)
        for virtual in names(provides):
            providers.setdefault(virtual, []).append(package)
        if is_essential == 'yes':
            essential.append(package)
    reached, todo = set(), list(roots) + essential
    while todo:
        name = todo.pop()
        for package in ([name] if name in depends else []) + providers.get(name, []):
            if package not in reached:
                reached.add(package)
                todo.extend(depends.get(package, []))
    return reached


def main():
    deb, root, mapped = sys.argv[1:4]
    field = subprocess.run(['dpkg-deb', '--field', deb, 'Depends', 'Pre-Depends'], capture_output=True, text=True,
                           check=True).stdout
    depends = names(' '.join(line.partition(':')[2] + ',' for line in field.splitlines()))
    reached = closure(depends)
    root = os.path.realpath(root)
    owners, resolved = installed_files(), {}
    with open(mapped, encoding='utf-8', errors='replace') as lines:
        paths = sorted({line.strip() for line in lines if line.strip()})
    loaded, missing, plugins = {}, [], []
    for path in paths:
        if os.path.realpath(path).startswith(root + os.sep) or not os.path.isfile(path) or not is_elf(path):
            continue
        package = owner(path, owners, resolved)
        loaded.setdefault(package, []).append(path)
        if package is None or package not in reached:
            missing.append('%s (%s)' % (path, package or 'no package'))
        if '/plugins/' in path or 'QtWebEngineProcess' in path:
            plugins.append('%s (%s)' % (os.path.basename(path), package))
    if not loaded:
        print('install-road: the client mapped no library: %s' % mapped, file=sys.stderr)
        return 1
    print('install-road: plugins and helpers loaded: %s' % ', '.join(plugins))
    if missing:
        print('install-road: loaded from packages that are no dependency of the package:\n  %s' % '\n  '.join(missing),
              file=sys.stderr)
        return 1
    print('install-road: the client loads %d libraries and plugins from %d packages, each in the package\'s Depends '
          'or pulled by them' % (sum(len(p) for p in loaded.values()), len(loaded)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
