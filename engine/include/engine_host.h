// engine_host.h: what a program that hosts scripts (the zandor runner) asks of the game library
// beyond its script-facing API. The bindings never include this header.
#ifndef ZANDOR_ENGINE_HOST_H
#define ZANDOR_ENGINE_HOST_H

#include "engine.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Called by EndDrawing once the frame is drawn and before it is shown, so that a screenshot
// taken there holds the frame; what the hook draws is shown over the frame. One hook at a time;
// NULL removes it.
void SetFrameEndHook(void (*hook)(void *data), void *data);

// From the frame hook: runs `draw`, whose drawing lands on top of the frame just drawn, in the
// window's own coordinates whatever camera, scissor or blend mode the script left on (they are
// the script's again afterwards). Nothing is drawn over a frame left in a render texture.
void DrawOverFrame(void (*draw)(void *data), void *data);

// While requested, WindowShouldClose answers true: ends a script's frame loop as closing the
// window does, so that its own teardown runs. Opening a window clears the request.
void SetScriptEndRequested(bool requested);

// Whether the close button, a quit request or the exit key came since the window was opened,
// also when WindowShouldClose has answered it already: a script that ignores the answer is
// still being asked to end.
bool WindowCloseWasRequested(void);

// While kept, CloseWindow leaves the window and its OpenGL context open (only the script's view
// of it closes: IsWindowReady answers false), and the next InitWindow takes that window again,
// where it is, at the size it has unless the new size asked for differs from the last one.
// Ending the keeping closes a window that is kept but not opened again.
void SetWindowKeptOpen(bool kept);

// Releases everything scripts loaded through the library: textures, images, fonts, sounds and
// music, and closes the audio device; the window stays as it is.
void ReleaseLoadedResources(void);

// While the keyboard is held, scripts see none of it: IsKeyPressed, IsKeyDown and IsKeyReleased
// answer false, IsKeyUp true, GetKeyPressed and GetCharPressed 0, and the exit key does not
// close the window. The host reads what is typed meanwhile with the two below (a console drawn
// over the game takes the typing). Not held at start.
void SetKeyboardHeld(bool held);
int GetHeldKeyPressed(void);      // as GetKeyPressed, held or not
int GetHeldCharPressed(void);     // as GetCharPressed, held or not

// Makes it safe for the process to exit while the window is still open: waits until every
// drawing job has run and takes the OpenGL context back to the calling thread. The driver's
// libraries tear themselves down at exit, and a job still drawing then would use them half torn
// down. A host calls it before it returns from main or calls exit; the window stays usable.
void PrepareForExit(void);

// A packed game's archive, mounted by the host (nothing is mounted otherwise), seen through a
// relative path as the loaders see it: "./lib//a.rb" names "lib/a.rb", "." and "./" its root;
// absolute paths and paths that climb out with ".." name nothing in it. The interpreter's
// libraries use these so that scripts find the archive's files first and the disk's otherwise.
typedef enum { ARCHIVE_NOTHING = 0, ARCHIVE_FILE, ARCHIVE_FOLDER } ArchiveEntryKind;

// Mounts the zip archive in `data` (read in place: it must outlive the process's use of it) as
// the game's files; `programName` is argv[0]. Answers NULL, or why the archive cannot be used.
const char *MountGameArchive(const unsigned char *data, size_t size, const char *programName);

// Whether an archive is mounted: true only in a packed game.
bool IsArchiveMounted(void);

// What the archive holds at `fileName`. When `name` is not NULL it receives the archive's own
// spelling of the path (at most nameSize bytes with the NUL; an entry whose name does not fit
// counts as nothing), when `size` is not NULL a file's length in bytes.
ArchiveEntryKind GetArchiveEntry(const char *fileName, char *name, size_t nameSize, long long *size);

// A file's bytes in memory from malloc (free them with free()), or NULL when the archive holds
// no such file or it cannot be read.
unsigned char *LoadArchiveFileData(const char *fileName, size_t *size);

// The names in an archive folder, each ended by a NUL byte, in memory from malloc (free it with
// free()), or NULL when the archive holds no such folder.
char *LoadArchiveFolderNames(const char *folderName, size_t *length);

// Record and replay. A recording notes, frame by frame, everything the program observes from
// outside (input events, the clocks, the audio device's progress, the clipboard, gamepads,
// seeds) in the file at `path` (docs/recording.md); a replay answers those observations from
// the file instead and holds real input back. Both start before the program runs. Each answers
// NULL, or why it cannot start (the message names the file and, for a damaged recording, the
// frame). `programHash` identifies the main script's source; a replay refuses a recording of
// another program unless `anyProgram`. `seed` is the host's interpreter seed: stored in the
// recording, and handed back by the replay. When the recorded frames are all played the program
// is asked to end, or with `thenLive` goes on with live input.
const char *StartRecording(const char *path, const char *zandorVersion, const char *program,
                           const char *programHash, unsigned long long seed);
const char *StartReplay(const char *path, const char *programHash, bool anyProgram, bool thenLive,
                        unsigned long long *seed);
// Writes the last record (what the program observed after its last frame) and the end of the
// recording, and closes its file; nothing without a recording, or the second time. With
// `programRunning` (from another thread: a signal's) the frame in progress is left out, and
// only whole lines are ever written.
void FinishRecording(bool programRunning);
// Values the host's interpreter takes from the system: a seed, the wall clock in microseconds
// since 1970. The live value is answered, noted while recording, replaced while replaying.
unsigned long long ObserveHostSeed(unsigned long long live);
long long ObserveWallClock(long long liveMicroseconds);

#ifdef __cplusplus
}
#endif

#endif
