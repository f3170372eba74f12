// No program binaries in the browser (WebGL2 has none): every program is compiled and linked
// from its shaders, and nothing is kept.

#include "render/program_cache.h"

ProgramCache::ProgramCache(const std::vector<const char *> &)
{
}

bool ProgramCache::Load(size_t, GLuint) const
{
    return false;
}

void ProgramCache::Store(const std::vector<GLuint> &) const
{
}
