#!/usr/bin/python3
"""The ordinary user's part of the install road (scripts/install-road.sh), on a display of its own.

  install-road-user.py LAUNCHER SCREEN PICTURES LOG

Starts a window manager and the installed client's launcher as the menu entry does, photographs its
first painted window, then uses the client as a user would, through the desktop's accessibility
interface (AT-SPI, as a screen reader reads and presses it): agrees to the privacy notice, signs in
with the stand-in's demo account, joins meeting 8000001 from the home window, opens the chat window
from the meeting's "more" menu and the participants window from the toolbar, waits until each shows
its page's content (the chat's messages, the roster's rows), never the failure panel, and
photographs them; last it notes the files the client and its helpers have mapped (PICTURES/mapped). SCREEN is the folder of Xvfb's screen (-fbdir), PICTURES the folder the pictures
and the list of the client's windows go to, LOG the client's output. The ceilings only end a hung
road. Texts are looked for in Chinese and in English, the languages the client starts in.
"""

import os
import signal
import struct
import subprocess
import sys
import time
import warnings

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters this Debian's bindings offer are marked as old; they still work.
warnings.filterwarnings('ignore', category=DeprecationWarning)

ACCOUNT, PASSWORD, MEETING = 'demo@vemora.test', 'Demo@2024', '8000001'
# The texts the road presses or reads, as the client shows them in Chinese and in English.
TEXTS = {
    'agree': ('同意', 'Agree'),
    'account': ('手机号/邮箱', 'Phone or email'),
    'login': ('登录', 'Login'),
    'join': ('加入会议', 'Join a Meeting'),
    'more': ('更多', 'More'),
    'chat': ('聊天', 'Chat'),
    'participants': ('参会者', 'Participants'),
    # The window the participants button opens is named as the meeting's console.
    'console': ('会控台', 'Meeting Console'),
    'failed': ('页面加载失败', 'Page load failed'),
}
# The meeting's participants in the stand-in's default scenario, whom the roster lists and who
# write in the chat.
PEOPLE = ('Alice Wang', 'Chen Hao')
CEILING = 180
CLIENT_PID = [0]


def fail(message):
    print('install-road: ' + message, file=sys.stderr, flush=True)
    sys.exit(1)


# ---- The screen: Xvfb keeps it as an X window dump in SCREEN/Xvfb_screen0

def screen_image(screen):
    from PIL import Image
    # A header of big-endian words, the colour map, then the pixels as the server holds them
    # (32 bits, blue first, on this machine).
    data = open(os.path.join(screen, 'Xvfb_screen0'), 'rb').read()
    header = struct.unpack('>25I', data[:100])
    size, width, height, bpp, stride, ncolours = header[0], header[4], header[5], header[11], header[12], header[19]
    if bpp != 32:
        fail('unexpected screen format: %d bits a pixel' % bpp)
    start = size + 12 * ncolours
    return Image.frombuffer('RGB', (width, height), data[start:start + stride * height], 'raw', 'BGRX', stride, 1)


def painted(image):
    """Texts or pictures are there: far more colours than a background and a frame, and most of it
    no longer the black of a window the client has not drawn yet."""
    w, h = image.size
    colours = image.getcolors(maxcolors=w * h)
    return len(colours) >= 64 and 2 * sum(n for n, c in colours if c == (0, 0, 0)) <= w * h


def crop(image, box):
    x, y, w, h = box
    return image.crop((max(x, 0), max(y, 0), min(x + w, image.size[0]), min(y + h, image.size[1])))


def photograph(screen, box, path):
    """Saves the screen's `box` once it is painted; false while it is not."""
    picture = crop(screen_image(screen), box)
    if not painted(picture):
        return False
    picture.save(path)
    return True


# ---- The client's windows as the window manager lists them

def x_tool(*arguments):
    return subprocess.run(arguments, capture_output=True, text=True, env=dict(os.environ, LC_ALL='C.UTF-8')).stdout


def client_windows(pid):
    """(id, box, title, class) of the client's mapped windows, lowest first."""
    found = []
    listed = x_tool('xprop', '-root', '_NET_CLIENT_LIST_STACKING').partition('# ')[2]
    for window in [w.strip() for w in listed.split(',') if w.strip()]:
        if not x_tool('xprop', '-id', window, '_NET_WM_PID').strip().endswith('= %d' % pid):
            continue
        info = x_tool('xwininfo', '-id', window)
        if 'Map State: IsViewable' not in info:
            continue
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(':')
            values[key] = value.strip()
        box = tuple(int(values[k]) for k in ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height'))
        title = x_tool('xprop', '-id', window, '_NET_WM_NAME').partition('= ')[2].strip().strip('"')
        wm_class = x_tool('xprop', '-id', window, 'WM_CLASS').partition('= ')[2].strip()
        found.append((window, box, title, wm_class))
    return found


# ---- The client's widgets through AT-SPI

def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def client_apps():
    pump()
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    return [a for a in apps if a is not None and a.get_name() == 'vemora-client']


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def children(node):
    try:
        return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c is not None]
    except GLib.Error:
        return []


def walk(node):
    yield node
    for child in children(node):
        if showing(child):
            yield from walk(child)


def shown(test, root=None):
    """The widgets shown now that pass `test`, in the order of the tree."""
    found = []
    for top in ([root] if root is not None else client_apps()):
        for node in walk(top):
            try:
                if test(node):
                    found.append(node)
            except GLib.Error:
                pass
    return found


def wait_for(what, find, ceiling=CEILING):
    end = time.time() + ceiling
    while time.time() < end:
        try:
            found = find()
        except GLib.Error:
            # A window closed while it was read: read again.
            found = None
        if found:
            return found
        time.sleep(0.2)
    dump_tree()
    fail('no %s within %d s' % (what, ceiling))


def name(node):
    return (node.get_name() or '').strip()


def text_of(node):
    text = node.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text else ''


def actions(node):
    action = node.get_action_iface()
    return [action.get_action_name(i) for i in range(action.get_n_actions())] if action else []


def press(node):
    action = node.get_action_iface()
    for i, kind in enumerate(actions(node)):
        if kind in ('Press', 'Toggle'):
            return action.do_action(i)
    fail('"%s" cannot be pressed' % name(node))


def button(kind):
    """A push button with that text, or with a label of its own that starts with it (toolbar
    buttons carry a count: "参会者(5)")."""
    def test(node):
        if node.get_role_name() != 'push button':
            return False
        return name(node) in TEXTS[kind] or any(
            c.get_role_name() == 'label' and name(c).startswith(TEXTS[kind]) for c in children(node))
    return test


def dump_tree():
    """What the client shows, for a road that did not find what it waits for."""
    for window, box, title, wm_class in client_windows(CLIENT_PID[0]):
        print('window %s %s "%s" %s' % (window, box, title, wm_class), file=sys.stderr)
    for app in client_apps():
        for node in walk(app):
            depth, up = 0, node
            while up.get_parent() is not None:
                depth, up = depth + 1, up.get_parent()
            print('  ' * depth + '%s "%s" %s' % (node.get_role_name(), name(node), text_of(node)[:60].replace('\n', ' ')),
                  file=sys.stderr)


# ---- What the client loaded

def descendants(pid):
    """`pid` and every process below it (the web engine's helpers)."""
    parents = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open('/proc/%s/stat' % entry) as stat:
                    parents[int(entry)] = int(stat.read().rpartition(')')[2].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    found, todo = [], [pid]
    while todo:
        process = todo.pop()
        found.append(process)
        todo.extend(p for p, parent in parents.items() if parent == process)
    return found


def note_mapped_files(pid, path):
    """Writes the files the client and its helpers have mapped, one a line, for the package's
    dependency check (scripts/check_package_depends.py). A sandboxed helper's map may be closed to
    its own user; the client's and the others' are read."""
    files, unread = set(), 0
    for process in descendants(pid):
        try:
            with open('/proc/%d/maps' % process) as maps:
                for line in maps:
                    fields = line.split(None, 5)
                    if len(fields) == 6 and fields[5].startswith('/'):
                        files.add(fields[5].strip().removesuffix(' (deleted)'))
        except OSError:
            unread += 1
    with open(path, 'w') as out:
        out.write(''.join(f + '\n' for f in sorted(files)))
    print('install-road: the client and %d helpers had %d files mapped%s' % (
        len(descendants(pid)) - 1, len(files), ', %d maps closed' % unread if unread else ''), flush=True)


# ---- The road

def first_window(pid, screen, pictures):
    """The first painted window; its picture, and every window of the client seen, for the class."""
    seen = set()
    end = time.time() + CEILING
    while time.time() < end:
        windows = client_windows(pid)
        seen.update('window %s "%s", class %s' % (w, t, c) for w, _, t, c in windows)
        if windows:
            boxes = [b for _, b, _, _ in windows]
            if painted(crop(screen_image(screen), boxes[-1])):
                left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
                right, bottom = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
                crop(screen_image(screen), (left, top, right - left, bottom - top)).save(
                    os.path.join(pictures, 'first_window.png'))
                with open(os.path.join(pictures, 'windows'), 'w') as out:
                    out.write('\n'.join(sorted(seen)) + '\n')
                return
        time.sleep(0.1)
    fail('the client showed no painted window')


def sign_in():
    wait_for('accessible client', client_apps)
    # A new user meets the privacy notice first, over the login window.
    press(wait_for('privacy notice', lambda: shown(button('agree')))[0])
    wait_for('privacy notice to go', lambda: not shown(button('agree')))
    account = lambda: shown(lambda n: n.get_role_name() == 'text' and (n.get_description() or '') in TEXTS['account'])
    field = wait_for('account field', account)[0]
    field.get_editable_text_iface().set_text_contents(ACCOUNT)
    password = wait_for('password field', lambda: shown(lambda n: n.get_role_name() == 'password text'))[0]
    password.get_editable_text_iface().set_text_contents(PASSWORD)
    login = wait_for('login button', lambda: [b for b in shown(button('login')) if 'Press' in actions(b)])[0]
    press(login)
    print('install-road: signed in as %s' % ACCOUNT, flush=True)


def join_meeting():
    # The home window's join page: the number field beside its join button.
    def join_buttons():
        return [b for b in shown(button('join'))
                if any(c.get_role_name() == 'text' for c in children(b.get_parent()))]
    join = wait_for('home window with its join page', join_buttons)[0]
    number = [c for c in children(join.get_parent()) if c.get_role_name() == 'text'][0]
    number.get_editable_text_iface().set_text_contents(MEETING)
    press(join)
    wait_for('meeting window', lambda: shown(lambda n: n.get_role_name() == 'label' and name(n).endswith('(%s)' % MEETING)))
    print('install-road: joined meeting %s' % MEETING, flush=True)


def window_page(pid, title, content, what, screen, picture, names=None):
    """The `title` window (named as TEXTS[names], by default TEXTS[title]) shows its page with
    `content` in it (never the failure panel), then its picture is taken."""
    names = TEXTS[names or title]

    def window():
        return [w for app in client_apps() for w in children(app) if showing(w) and name(w) in names]
    top = wait_for('%s window' % title, window)[0]

    def ready():
        if shown(lambda n: n.get_role_name() == 'label' and name(n) in TEXTS['failed'], top):
            dump_tree()
            fail('the %s window shows the failure panel instead of its page' % title)
        documents = shown(lambda n: n.get_role_name() == 'document web', top)
        if not documents:
            return None
        texts = [name(n) + ' ' + text_of(n) for n in shown(lambda n: True, documents[0])]
        return [documents[0]] if all(any(c in t for t in texts) for c in content) else None
    wait_for('%s in the %s window' % (what, title), ready)
    # Its place on the screen from the window manager (the accessibility interface counts in the
    # client's scaled units), by its title, which the toolkit ends with " — <application>".
    def placed():
        return [b for _, b, t, _ in client_windows(pid) if t.partition(' — ')[0] in names]
    box = wait_for('%s window on the screen' % title, placed)[0]
    wait_for('a painted %s window' % title, lambda: photograph(screen, box, picture))
    print('install-road: the %s window shows %s: %s' % (title, what, picture), flush=True)


def main():
    launcher, screen, pictures, log = sys.argv[1:5]
    manager = subprocess.Popen(['openbox'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for('window manager', lambda: 'window id' in x_tool('xprop', '-root', '_NET_SUPPORTING_WM_CHECK'), 30)
    # Read as a screen reader reads it; the web engine hands its pages' tree to the same interface.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_ACCESSIBILITY='1',
                       QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY='1')
    with open(log, 'w') as output:
        client = subprocess.Popen([launcher], stdout=output, stderr=subprocess.STDOUT, env=environment)
    CLIENT_PID[0] = client.pid
    try:
        first_window(client.pid, screen, pictures)
        print('install-road: the first window is painted', flush=True)
        sign_in()
        join_meeting()
        more = wait_for('toolbar', lambda: shown(button('more')))[0]
        press(more)
        press(wait_for('chat entry of the more menu', lambda: shown(button('chat')))[0])
        window_page(client.pid, 'chat', PEOPLE[:1], 'messages', screen, os.path.join(pictures, 'chat_window.png'))
        press(wait_for('participants button', lambda: shown(button('participants')))[0])
        window_page(client.pid, 'participants', PEOPLE, 'the roster', screen,
                    os.path.join(pictures, 'participants_window.png'), names='console')
        note_mapped_files(client.pid, os.path.join(pictures, 'mapped'))
    finally:
        if client.poll() is None:
            client.send_signal(signal.SIGTERM)
            try:
                client.wait(30)
            except subprocess.TimeoutExpired:
                client.kill()
        manager.terminate()
        manager.wait()


if __name__ == '__main__':
    main()
