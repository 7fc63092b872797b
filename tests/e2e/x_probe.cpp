// What the X server shows, read back for the desktop tests:
//   x_probe cursor               the cursor now on screen: its size and hot spot, then a row of
//                                t (transparent), b (black), w (white) or ? for each pixel row
//   x_probe colours X Y W H      the colours of that rectangle of the screen, as RRGGBB and how
//                                many pixels have each, the commonest first
//   x_probe find RRGGBB X Y W H  where that colour lies in the rectangle: the X Y W H of the
//                                box around its pixels (exit 1 when there are none)
//   x_probe abandon-clipboard N  N reads of the clipboard's text, each abandoned after its first
//                                piece, as a reader that is killed or cut off leaves them; prints
//                                how many bytes each got

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

int PrintCursor(Display* display) {
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "x_probe: no XFixes\n");
        return 2;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        return 2;
    }
    std::printf("%d %d %d %d\n", image->width, image->height, image->xhot, image->yhot);
    for (int y = 0; y < image->height; ++y) {
        std::string row;
        for (int x = 0; x < image->width; ++x) {
            // Pixels are ARGB in unsigned longs, premultiplied.
            const auto pixel = static_cast<unsigned long>(image->pixels[y * image->width + x]);
            const unsigned alpha = (pixel >> 24) & 0xFF;
            const unsigned rgb = pixel & 0xFFFFFF;
            row += alpha == 0        ? 't'
                   : alpha != 0xFF   ? '?'
                   : rgb == 0        ? 'b'
                   : rgb == 0xFFFFFF ? 'w'
                                     : '?';
        }
        std::printf("%s\n", row.c_str());
    }
    XFree(image);
    return 0;
}

XImage* Grab(Display* display, char** args) {
    const int x = std::atoi(args[0]);
    const int y = std::atoi(args[1]);
    const auto width = static_cast<unsigned>(std::atoi(args[2]));
    const auto height = static_cast<unsigned>(std::atoi(args[3]));
    return XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
}

int Colours(Display* display, char** args) {
    XImage* image = Grab(display, args);
    if (image == nullptr) {
        return 2;
    }
    std::map<unsigned long, long> counts;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            ++counts[XGetPixel(image, x, y) & 0xFFFFFF];
        }
    }
    std::vector<std::pair<long, unsigned long>> byCount;
    byCount.reserve(counts.size());
    for (const auto& [colour, count] : counts) {
        byCount.emplace_back(count, colour);
    }
    std::sort(byCount.rbegin(), byCount.rend());
    for (const auto& [count, colour] : byCount) {
        std::printf("%06lx %ld\n", colour, count);
    }
    XDestroyImage(image);
    return 0;
}

int Find(Display* display, char** args) {
    const unsigned long wanted = std::strtoul(args[0], nullptr, 16);
    XImage* image = Grab(display, args + 1);
    if (image == nullptr) {
        return 2;
    }
    int left = image->width;
    int top = image->height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if ((XGetPixel(image, x, y) & 0xFFFFFF) == wanted) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    XDestroyImage(image);
    if (right < 0) {
        return 1;
    }
    std::printf("%d %d %d %d\n", std::atoi(args[1]) + left, std::atoi(args[2]) + top,
                right - left + 1, bottom - top + 1);
    return 0;
}

// Waits up to five seconds for an event of the type on the window.
bool WaitFor(Display* display, Window window, int type, XEvent& event) {
    for (int tries = 0; tries < 500; ++tries) {
        if (XCheckTypedWindowEvent(display, window, type, &event)) {
            return true;
        }
        timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

// One read of the clipboard's text that stops after the first piece: the window it asked for the
// text goes away with the rest still to come. Returns the bytes read, or -1.
long ReadFirstPiece(Display* display) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom incr = XInternAtom(display, "INCR", False);
    const Atom property = XInternAtom(display, "X_PROBE_TEXT", False);
    XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
    XEvent event;
    long got = -1;
    if (WaitFor(display, window, SelectionNotify, event) && event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, window, property, 0, 0x7FFFFFF, True, AnyPropertyType, &type,
                           &format, &items, &after, &data);
        XFree(data);
        got = static_cast<long>(items);
        if (type == incr) {
            // Deleting the INCR property asked for the first piece; take it, and no more.
            got = 0;
            while (WaitFor(display, window, PropertyNotify, event)) {
                if (event.xproperty.state == PropertyNewValue) {
                    XGetWindowProperty(display, window, property, 0, 0x7FFFFFF, False,
                                       AnyPropertyType, &type, &format, &items, &after, &data);
                    XFree(data);
                    got = static_cast<long>(items);
                    break;
                }
            }
        }
    }
    XDestroyWindow(display, window);
    XSync(display, False);
    return got;
}

int AbandonClipboard(Display* display, int reads) {
    for (int i = 0; i < reads; ++i) {
        std::printf("%ld\n", ReadFirstPiece(display));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_probe: cannot open the display\n");
        return 2;
    }
    const std::string command = argc > 1 ? argv[1] : "";
    int status = 2;
    if (command == "cursor") {
        status = PrintCursor(display);
    } else if (command == "colours" && argc == 6) {
        status = Colours(display, argv + 2);
    } else if (command == "find" && argc == 7) {
        status = Find(display, argv + 2);
    } else if (command == "abandon-clipboard" && argc == 3) {
        status = AbandonClipboard(display, std::atoi(argv[2]));
    } else {
        std::fprintf(stderr, "usage: x_probe cursor | colours X Y W H | find RRGGBB X Y W H | "
                             "abandon-clipboard N\n");
    }
    XCloseDisplay(display);
    return status;
}
