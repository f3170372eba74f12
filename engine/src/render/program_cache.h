// The batch's linked GL programs, kept between runs as the driver's own binaries
// (GL_ARB_get_program_binary). Mesa's first shader compile in a process builds its whole library
// of GLSL built-in functions first: 20 ms and 7 MB on llvmpipe, a tenth of a window's start-up.
// A program given its kept binary needs no compile, so a start with the same shaders and the same
// driver as the last one skips that work.
//
// One file per set of shader sources and driver, under $XDG_CACHE_HOME/zandor (else
// ~/.cache/zandor). Anything amiss with it (missing, short, damaged, another driver's, a binary
// the driver refuses) means only that the programs are compiled as without it; the file is then
// written anew. Drivers without program binaries (or with Mesa's cache turned off) get no file.
#pragma once

#include "gl_dialect.h"

#include <string>
#include <vector>

class ProgramCache {
public:
    // The kept binaries for programs built from `sources` by the current context's driver
    explicit ProgramCache(const std::vector<const char *> &sources);

    // Gives `program` the kept binary of program `index`; false when there is none or the
    // driver refuses it (the program is then left unlinked, to be linked from its shaders).
    bool Load(size_t index, GLuint program) const;

    // Keeps the binaries of `programs` (linked, in index order) for the next run; nothing is
    // written when the driver has no binary format.
    void Store(const std::vector<GLuint> &programs) const;

private:
    struct Binary {
        GLenum format;
        std::vector<unsigned char> bytes;
    };

    std::string path;           // empty: no cache for this driver or this user
    std::vector<Binary> binaries;
};
