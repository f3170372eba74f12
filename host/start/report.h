// The report of an exception that escaped a script: the interpreter's own report (the backtrace,
// then "file:line: message (Class)") and, for an undefined method, variable or constant, a line
// "Did you mean? NAME" naming the method of the receiver or the constant a typo most likely
// meant, only when one is near enough.
#pragma once

#include <string>

#include <mruby.h>

// The whole report, each line ending in a newline. Safe to call with the exception pending: it
// raises nothing and leaves mrb->exc as it found it.
std::string exception_report(mrb_state *mrb, mrb_value exc);

// The edit distance between two names: insertions, deletions, substitutions and swaps of two
// neighbouring letters each count one.
size_t edit_distance(const char *a, size_t a_length, const char *b, size_t b_length);
