#!/usr/bin/env python3
"""Serves a cross-promotion list and its icons from 127.0.0.1, for trying the home screen's
promotion list by hand:

    python3 tools/promotion_demo.py [port]

then set "promotionServer": "http://127.0.0.1:<port>/" in content/config/frontend.json and tap the
"..." button of the home screen. The icons are two case cards of the content; the
list names one page per game on the allowed store host, and this game's own line, which is
skipped. Ctrl-C stops it.
"""

import http.server
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "content", "ui", "frontend")

LIST = (
    "https://store.sleuth.example/app/sleuth-harbour|1|700\n"
    "https://store.sleuth.example/app/sleuth|3|625\n"
    "https://store.sleuth.example/app/sleuth-manor|2|701\n"
)


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    folder = tempfile.mkdtemp(prefix="sleuth-promotion-")
    with open(os.path.join(folder, "config.txt"), "w", encoding="utf-8") as f:
        f.write(LIST)
    for key, picture in (("1", "case_card"), ("2", "case_card_locked")):
        shutil.copy(os.path.join(ART, picture + ".png"), os.path.join(folder, key + ".PNG"))
    os.chdir(folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                             http.server.SimpleHTTPRequestHandler)
    print("promotionServer: http://127.0.0.1:%d/  (serving %s)" % (port, folder))
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
