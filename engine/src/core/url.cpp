// Opening a URL with the desktop's default handler.
//
// The URL goes to xdg-open as one argument of its own: no shell ever sees it, so no URL can
// run a command. The opener runs detached (a short-lived intermediate child is reaped at once),
// so a slow browser start never blocks the frame and leaves no zombie behind.

#include "engine.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Open URL with default system browser (if available)
void OpenURL(const char *url)
{
    // A quote could have closed the quoting of a shell command line; such URLs stay refused.
    // A leading dash would reach the opener as an option (xdg-open --help), not as a URL.
    if (!url || strchr(url, '\'') || url[0] == '-') {
        TraceLog(LOG_WARNING, "SYSTEM: Provided URL is not valid");
        return;
    }

    pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        // Intermediate child: start the opener and leave at once, so init adopts it
        pid_t opener = fork();
        if (opener == 0) {
            setsid();
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) { dup2(devnull, STDIN_FILENO); if (devnull > STDERR_FILENO) close(devnull); }
            char *const argv[] = { (char *)"xdg-open", (char *)url, nullptr };
            execvp("xdg-open", argv);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
}
