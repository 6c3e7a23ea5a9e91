// Launch -> the first screen that is not one flat colour, for bench/run.sh.
//
//   yonkai_frame_poll LOG SHOT -- COMMAND ARGS...
//
// Starts COMMAND (its output to LOG) and grabs the X display's root window
// through shared memory every millisecond until it holds more than one
// colour, then prints first_frame_s=SECONDS (from just before the launch to
// the end of that grab) and writes the grab to SHOT as a PPM picture.
// A grab is a copy inside the X server, with nothing sent over its socket,
// so polling this often barely slows the program being measured. Grabbing
// with xwd sends the whole screen each time, loads the server while the
// program opens its window, and tells the moment only to within one grab.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

constexpr double kLimitSeconds = 10.0;
constexpr long kPollNanoseconds = 1'000'000;

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The colour of a pixel of a 24- or 32-bit ZPixmap grab, padding left out.
unsigned long Colour(const XImage* image, int x, int y) {
    return XGetPixel(const_cast<XImage*>(image), x, y) &
           (image->red_mask | image->green_mask | image->blue_mask);
}

bool ShowsSomething(const XImage* image) {
    if (image->bits_per_pixel == 32) {
        // The usual case, read straight from memory: a grab is checked well
        // within the time between two grabs.
        const auto mask =
            static_cast<std::uint32_t>(image->red_mask | image->green_mask | image->blue_mask);
        const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
        std::uint32_t first = 0;
        std::memcpy(&first, bytes, 4);
        first &= mask;
        for (int y = 0; y < image->height; ++y) {
            const unsigned char* row = bytes + static_cast<std::size_t>(y) * image->bytes_per_line;
            for (int x = 0; x < image->width; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
                if ((pixel & mask) != first) {
                    return true;
                }
            }
        }
        return false;
    }
    const unsigned long first = Colour(image, 0, 0);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (Colour(image, x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

int Shift(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1UL) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

bool WritePpm(const XImage* image, const char* path) {
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    std::vector<unsigned char> row(static_cast<std::size_t>(image->width) * 3);
    const int shifts[3] = {Shift(image->red_mask), Shift(image->green_mask),
                           Shift(image->blue_mask)};
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(const_cast<XImage*>(image), x, y);
            for (int c = 0; c < 3; ++c) {
                row[static_cast<std::size_t>(x) * 3 + c] =
                    static_cast<unsigned char>((pixel >> shifts[c]) & 0xFF);
            }
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: %s LOG SHOT -- COMMAND ARGS...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "frame poll: no X display with shared memory grabs\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    XShmSegmentInfo segment{};
    XImage* image =
        XShmCreateImage(display, DefaultVisual(display, screen),
                        static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                        &segment, static_cast<unsigned>(DisplayWidth(display, screen)),
                        static_cast<unsigned>(DisplayHeight(display, screen)));
    if (image == nullptr || image->bits_per_pixel < 24) {
        std::fprintf(stderr, "frame poll: the display is not 24 or 32 bits deep\n");
        return 1;
    }
    segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
               IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    // Marked for removal at once: it goes with the last process that holds it.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(display, &segment)) {
        std::fprintf(stderr, "frame poll: cannot share memory with the X server\n");
        return 1;
    }
    XSync(display, False);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, argv[1], O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const double start = Now();
    if (posix_spawnp(&child, argv[4], &files, nullptr, argv + 4, environ) != 0) {
        std::fprintf(stderr, "frame poll: cannot start %s\n", argv[4]);
        return 1;
    }
    posix_spawn_file_actions_destroy(&files);

    int status = 0;
    double shown = -1.0;
    while (Now() - start < kLimitSeconds && waitpid(child, &status, WNOHANG) == 0) {
        if (XShmGetImage(display, root, image, 0, 0, AllPlanes) && ShowsSomething(image)) {
            shown = Now() - start;
            break;
        }
        const timespec pause{0, kPollNanoseconds};
        nanosleep(&pause, nullptr);
    }
    if (shown >= 0.0) {
        std::printf("first_frame_s=%.4f\n", shown);
        WritePpm(image, argv[2]);
    }
    // As a desktop ends a program: SIGTERM, then SIGKILL if it lingers.
    kill(child, SIGTERM);
    for (int waited = 0; waited < 300 && waitpid(child, &status, WNOHANG) == 0; ++waited) {
        usleep(10'000);
    }
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::printf("slow_exit=1\n");
    }
    XShmDetach(display, &segment);
    shmdt(segment.shmaddr);
    XCloseDisplay(display);
    return shown >= 0.0 ? 0 : 1;
}
