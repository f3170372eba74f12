/*
 * Packs a game folder into one executable. It checks the folder, reads this program's own
 * executable from /proc/self/exe and finds the single marker after which its slot lies. It then
 * zips the folder's files in sorted order, compiling each .rb to bytecode with one core
 * interpreter. The slot is filled in memory with the runner's length, the archive's length and the
 * archive's CRC-32, and only then are runner and archive written to NAME.part and renamed over
 * NAME.
 */
#include "host/pack.h"

#include "host/pack_requires.h"
#include "host/pack_slot.h"
#include "host/zip_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <zlib.h>

#include <mruby.h>
#include <mruby/compile.h>
#include <mruby/dump.h>
#include <mruby/proc.h>

namespace fs = std::filesystem;

// Reads the whole file; only a failure to open or a bad stream answers false, since reaching the
// end is how the copy finishes.
static bool read_bytes(const fs::path &path, std::vector<uint8_t> &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Compiles Ruby source to a bytecode image with debug information (backtraces name `name`).
// Plain C locals only: nothing here may hold a C++ object across the interpreter's calls.
// Answers the image (free with free()) or NULL with a message in `error`.
static uint8_t *compile_script(mrb_state *mrb, const char *source, size_t length, const char *name,
                               size_t *image_size, char *error, size_t error_size)
{
    mrbc_context *context = mrbc_context_new(mrb);
    mrbc_filename(mrb, context, name);
    // Parse errors are collected in the parser's error buffer instead of being raised, and the
    // parse only builds the tree, running nothing.
    context->capture_errors = TRUE;
    context->no_exec = TRUE;
    struct mrb_parser_state *parser = mrb_parse_nstring(mrb, source, length, context);
    uint8_t *image = NULL;
    if (parser == NULL) {
        snprintf(error, error_size, "%s: cannot be parsed", name);
    } else if (parser->nerr > 0) {
        // Only the first error is reported; one without a message is shown as "syntax error".
        snprintf(error, error_size, "%s:%d: %s", name, parser->error_buffer[0].lineno,
                 parser->error_buffer[0].message ? parser->error_buffer[0].message : "syntax error");
    } else {
        struct RProc *proc = mrb_generate_code(mrb, parser);
        uint8_t *dumped = NULL;
        if (proc == NULL || mrb_dump_irep(mrb, proc->body.irep, MRB_DUMP_DEBUG_INFO, &dumped, image_size) != MRB_DUMP_OK) {
            snprintf(error, error_size, "%s: cannot be compiled", name);
        } else {
            // The dump was allocated by the interpreter's allocator and is freed below on every
            // path, so the caller gets its own malloc copy.
            image = (uint8_t *)malloc(*image_size);
            if (image) memcpy(image, dumped, *image_size);
            else snprintf(error, error_size, "%s: out of memory", name);
        }
        if (dumped) mrb_free(mrb, dumped);
    }
    if (parser) mrb_parser_free(parser);
    mrbc_context_free(mrb, context);
    return image;
}

// The archive's entries: the folder's files, .rb compiled to .mrb, hidden files and the output
// itself left out, in a fixed order so that packing twice gives the same bytes.
static bool collect(const fs::path &folder, const fs::path &output, ZipWriter &zip, std::string &error)
{
    std::vector<fs::path> files;
    std::error_code ec;
    // The walk ends at the first error left in `ec`, which is reported after the loop.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string leaf = it->path().filename().string();
        // A hidden directory is skipped whole: recursion into it is turned off before moving on.
        if (!leaf.empty() && leaf[0] == '.') {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        // fs::equivalent may report through `ec`; clearing it keeps that from ending the walk.
        if (it->is_regular_file() && !fs::equivalent(it->path(), output, ec)) files.push_back(it->path());
        ec.clear();
    }
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());

    // One interpreter serves every compile and is closed on every path once created.
    mrb_state *mrb = mrb_open_core(nullptr, nullptr);
    if (mrb == nullptr) {
        error = "cannot create the interpreter";
        return false;
    }
    bool ok = true;
    for (const fs::path &file : files) {
        // generic_string gives '/' separators in the archive's names whatever the platform.
        std::string name = fs::relative(file, folder).generic_string();
        std::vector<uint8_t> bytes;
        if (!read_bytes(file, bytes)) {
            error = file.string() + ": cannot be read";
            ok = false;
            break;
        }
        if (file.extension() == ".rb") {
            char message[512] = "";
            size_t size = 0;
            std::string shown = file.string();
            uint8_t *image = compile_script(mrb, (const char *)bytes.data(), bytes.size(), shown.c_str(),
                                            &size, message, sizeof message);
            if (image == nullptr) {
                error = message;
                ok = false;
                break;
            }
            bytes.assign(image, image + size);
            free(image);
            // Drops the three characters ".rb": "lib/player.rb" becomes "lib/player.mrb".
            name = name.substr(0, name.size() - 3) + ".mrb";
        }
        if (!zip.Add(name, bytes)) {
            error = "the game is too large to pack (an archive holds at most 4 GiB)";
            ok = false;
            break;
        }
    }
    mrb_close(mrb);
    return ok;
}

int pack_game(const char *folder_arg, const char *output_arg)
{
    fs::path folder(folder_arg), output(output_arg);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fprintf(stderr, "zandor pack: %s is not a folder\n", folder_arg);
        return 1;
    }
    // Either entry file is enough; main.mrb allows a game shipped as bytecode.
    if (!fs::is_regular_file(folder / "main.rb", ec) && !fs::is_regular_file(folder / "main.mrb", ec)) {
        fprintf(stderr, "zandor pack: %s has no main.rb or main.mrb\n", folder_arg);
        return 1;
    }
    if (!pack_requires_resolve(folder_arg)) return 1;

    std::vector<uint8_t> runner;
    if (!read_bytes("/proc/self/exe", runner)) {
        fprintf(stderr, "zandor pack: cannot read this program's own executable\n");
        return 1;
    }
    size_t marker_size = 0;
    const uint8_t *marker = pack_slot_marker(marker_size);
    auto found = std::search(runner.begin(), runner.end(), marker, marker + marker_size);
    // Searching again from one past the first match tells a missing marker and a repeated one
    // apart; both are refused.
    if (found == runner.end() || std::search(found + 1, runner.end(), marker, marker + marker_size) != runner.end()) {
        fprintf(stderr, "zandor pack: this executable has no single place for the game's archive\n");
        return 1;
    }

    ZipWriter zip;
    std::string error;
    if (!collect(folder, output, zip, error)) {
        fprintf(stderr, "zandor pack: %s\n", error.c_str());
        return 1;
    }
    std::vector<uint8_t> archive = zip.Finish();
    // The archive is appended right after the runner, so the runner's length is where the archive
    // starts in the output.
    PackSlot slot = { runner.size(), archive.size(), (uint32_t)crc32(0L, archive.data(), (uInt)archive.size()) };
    // Writes the slot into the in-memory copy just past the marker, so the written executable
    // carries it while this program's file stays as it was.
    encode_pack_slot(slot, &*(found + marker_size));

    // Written beside the target and renamed over it, so a failed pack leaves no half-written game.
    std::string temporary = output.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write((const char *)runner.data(), (std::streamsize)runner.size());
        out.write((const char *)archive.data(), (std::streamsize)archive.size());
        out.close();
        // The stream's failure state persists, so this one check after close covers both writes
        // and the close.
        if (!out) {
            fprintf(stderr, "zandor pack: cannot write %s: %s\n", temporary.c_str(), strerror(errno));
            fs::remove(temporary, ec);
            return 1;
        }
    }
    // Makes the packed game runnable.
    chmod(temporary.c_str(), 0755);
    // The rename replaces an existing NAME.
    fs::rename(temporary, output, ec);
    if (ec) {
        fprintf(stderr, "zandor pack: cannot write %s: %s\n", output_arg, ec.message().c_str());
        fs::remove(temporary, ec);
        return 1;
    }
    printf("zandor pack: wrote %s (%zu bytes of game data)\n", output_arg, archive.size());
    return 0;
}

int pack_command(int argc, char **argv)
{
    const char *folder = nullptr, *output = nullptr;
    bool ok = true;
    // Arguments start after "pack". For "zandor pack game -o mygame", folder is "game" and output
    // is "mygame". A second folder, a second -o, an -o with nothing after it, or any other dash
    // argument ends the loop with usage and status 2.
    for (int i = 2; i < argc && ok; i++) {
        if (strcmp(argv[i], "-o") == 0 && i + 1 < argc && output == nullptr) output = argv[++i];
        else if (argv[i][0] != '-' && folder == nullptr) folder = argv[i];
        else ok = false;
    }
    if (!ok || folder == nullptr || output == nullptr) {
        fputs("usage: zandor pack FOLDER -o NAME\n"
              "Writes NAME, one executable that runs the game in FOLDER without the folder.\n", stderr);
        return 2;
    }
    return pack_game(folder, output);
}
