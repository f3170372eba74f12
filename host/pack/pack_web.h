// zandor pack --web FOLDER -o DIR: writes DIR, a folder to upload as it stands that plays the
// game in FOLDER in a web browser: our page (index.html, zandor-page.js), the web runtime
// (zandor.js, zandor.wasm, built by scripts/build-web.sh) and the game, as game.json (its files'
// paths and sizes, in order) and game.data (their bytes, one after another). Every .rb file is
// compiled to bytecode (same path, .mrb), every other file goes as it is. DIR must be a new
// name, an empty folder or an earlier web pack.
#pragma once

// Answers the exit status; reports problems on standard error.
int pack_web(const char *folder, const char *output);
