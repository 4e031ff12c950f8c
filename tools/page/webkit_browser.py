#!/usr/bin/python3
# A bare WebKitGTK browser for WebKitWebDriver that keeps a site's storage in a folder of its own, as a
# phone's browser keeps it between two starts: the test browser that comes with WebKitGTK keeps nothing
# once it is driven. The driver starts it with --automation; --data-dir names the folder, and
# --media-playback-requires-user-gesture=true lets sound start only within a tap's handler. The page's
# console goes to the standard output, as the driver's harness reads it.
import argparse
import signal

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--automation", action="store_true")
parser.add_argument("--data-dir")
parser.add_argument("--media-playback-requires-user-gesture", default="false")
options, _ = parser.parse_known_args()

if options.data_dir:
    manager = WebKit2.WebsiteDataManager(base_data_directory=f"{options.data_dir}/data",
                                         base_cache_directory=f"{options.data_dir}/cache")
else:
    manager = WebKit2.WebsiteDataManager.new_ephemeral()
context = WebKit2.WebContext(website_data_manager=manager)
context.set_automation_allowed(True)
settings = WebKit2.Settings()
settings.set_media_playback_requires_user_gesture(options.media_playback_requires_user_gesture == "true")
settings.set_enable_write_console_messages_to_stdout(True)
windows = []


def new_view(_session):
    view = WebKit2.WebView(web_context=context, settings=settings, is_controlled_by_automation=True)
    window = Gtk.Window()
    window.add(view)
    window.set_default_size(800, 600)

    def closed(_view):
        windows.remove(window)
        window.destroy()

    view.connect("close", closed)
    windows.append(window)
    window.show_all()
    return view


def started(_context, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("MiniBrowser")
    info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version())
    session.set_application_info(info)
    session.connect("create-web-view", new_view)


context.connect("automation-started", started)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, Gtk.main_quit)
Gtk.main()
