// How both halves of the verifier refuse: the reason formatted into `why`, and false.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

__attribute__((format(printf, 2, 3))) inline bool
refuse(std::string &why, const char *format, ...)
{
  char text[160];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  why = text;
  return false;
}
