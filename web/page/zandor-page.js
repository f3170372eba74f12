// Zandor's page: fetches the game (game.json lists its files, game.data holds their bytes in that
// order) while the runtime (zandor.js, zandor.wasm) loads, writes the files into the game's
// folder, /game (what the game writes there is kept in IndexedDB), shows "Click to play"
// (browsers start sound only after a click or a key), then starts the program. Any failure is
// shown on the page and in the console.
// window.zandorTest is a small hook for tests: frame count, a frame gate, the last frame's pixels,
// the mixer's recent samples.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('cover');
  const message = document.getElementById('message');
  const bar = document.querySelector('#bar > div');
  const errorLines = [];
  const outputLines = [];
  let failed = false;

  function show(text) {
    message.textContent = text;
  }

  function fail(text) {
    if (failed) return;
    failed = true;
    console.error(text);
    message.textContent = text;
    message.className = 'error';
    bar.parentNode.hidden = true;
    cover.hidden = false;
    cover.style.cursor = 'default';
  }

  async function fetchBytes(url, onProgress) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`cannot load ${url}: ${response.status} ${response.statusText}`);
    const total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      if (total) onProgress(received / total);
    }
    const bytes = new Uint8Array(received);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes;
  }

  // The manifest and the bytes, checked against each other: a damaged or truncated game is
  // named as such rather than run
  async function fetchGame() {
    let manifest;
    try {
      manifest = await (await fetch('game.json')).json();
    } catch (error) {
      throw new Error(`The game's file list (game.json) is missing or damaged: ${error.message}`);
    }
    const files = manifest && manifest.files;
    const valid = Array.isArray(files) && files.every(file =>
      file && typeof file.path === 'string' && file.path !== '' && !file.path.split('/').includes('..') &&
      Number.isSafeInteger(file.size) && file.size >= 0);
    if (!valid) throw new Error("The game's file list (game.json) is damaged");
    const total = files.reduce((sum, file) => sum + file.size, 0);
    const data = await fetchBytes('game.data', fraction => { bar.style.width = `${Math.round(fraction * 100)}%`; });
    if (data.length !== total) {
      throw new Error(`The game's data (game.data) is damaged or truncated: ${data.length} bytes where the ` +
                      `file list needs ${total}`);
    }
    return { files, data };
  }

  // The game's folder keeps what the game writes across reloads: it is an IndexedDB file system
  // (IDBFS) of its own for each page address (IDBFS names its database by the mount point, so
  // /game links to a folder named after the address: two games on one site keep apart). The
  // shipped files carry a fixed time, SHIPPED_TIME, so a file the game has written since is told
  // from one it shipped: the game's own copy is kept over the shipped one, and a shipped file not
  // changed is not stored again.
  const SHIPPED_TIME = 0;
  const GAME_FOLDER = '/game';
  const SAVE_FOLDER = '/saves/' + encodeURIComponent(location.pathname);
  const SYNC_INTERVAL_MS = 1000;

  function mountSaveFolder(FS) {
    FS.mkdir('/saves');
    FS.mkdir(SAVE_FOLDER);
    FS.mount(FS.filesystems.IDBFS, {}, SAVE_FOLDER);
    FS.symlink(SAVE_FOLDER, GAME_FOLDER);
    // What earlier visits wrote (a failure loses the saves, not the game)
    return new Promise(resolve => FS.syncfs(true, error => {
      if (error) console.warn(`zandor: the game's saved files could not be read: ${error}`);
      resolve();
    }));
  }

  function writeGame(FS, game) {
    let offset = 0;
    for (const file of game.files) {
      const parts = file.path.split('/').filter(part => part && part !== '.');
      let dir = SAVE_FOLDER;
      for (const part of parts.slice(0, -1)) {
        dir += '/' + part;
        if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
      }
      const path = dir + '/' + parts[parts.length - 1];
      const saved = FS.analyzePath(path);
      const written = saved.exists && FS.isFile(saved.object.mode) && saved.object.timestamp !== SHIPPED_TIME;
      if (!written) {
        FS.writeFile(path, game.data.subarray(offset, offset + file.size));
        FS.utime(path, SHIPPED_TIME, SHIPPED_TIME);
      }
      offset += file.size;
    }
  }

  // Stores what changed in the game's folder: every second while the game runs, when the page
  // is hidden or left, and when the game ends. One store at a time; hook.syncs counts those done.
  let syncing = false;
  function syncSaves() {
    const FS = window.Module.FS;
    if (syncing || !hook.started) return;
    syncing = true;
    FS.syncfs(false, error => {
      syncing = false;
      if (error) console.warn(`zandor: the game's files could not be saved: ${error}`);
      else hook.syncs++;
    });
  }
  setInterval(syncSaves, SYNC_INTERVAL_MS);
  window.addEventListener('pagehide', syncSaves);
  document.addEventListener('visibilitychange', () => { if (document.hidden) syncSaves(); });

  function clickToPlay() {
    show('Click to play');
    bar.parentNode.hidden = true;
    return new Promise(resolve => {
      const start = () => {
        cover.removeEventListener('click', start);
        window.removeEventListener('keydown', start);
        cover.hidden = true;
        canvas.focus();
        resolve();
      };
      cover.addEventListener('click', start);
      window.addEventListener('keydown', start);
    });
  }

  // The test hook. The program calls Module.onFrameEnd after drawing each frame, before it
  // yields to the browser (the drawing buffer still holds the frame).
  const hook = window.zandorTest = {
    frames: 0,
    started: false,
    exitStatus: null,
    syncs: 0,                  // stores of the game's folder into IndexedDB completed
    gate: Infinity,            // frames may end up to this count; the next one waits
    pixels: null,              // { width, height, data } of the last frame, when capture is on
    capture: false,
    step(count = 1) {
      hook.gate = hook.frames + count;
      hook.release();
    },
    release() {},
    waitForFrame(count) {
      return new Promise(resolve => {
        const check = () => (hook.frames >= count ? resolve(hook.frames) : requestAnimationFrame(check));
        check();
      });
    },
    errors: errorLines,        // the program's standard error, line by line
    output: outputLines,       // and its standard output
    // The mixer's most recent output (the last 2048 samples of the first channel, as the page's
    // audio graph plays them), or null before the game has opened the audio device
    audioSamples() {
      const sdl = window.Module.SDL2;
      if (!sdl || !sdl.audio || !sdl.audio.scriptProcessorNode) return null;
      if (!hook.analyser) {
        hook.analyser = sdl.audioContext.createAnalyser();
        hook.analyser.fftSize = 2048;
        sdl.audio.scriptProcessorNode.connect(hook.analyser);
      }
      const samples = new Float32Array(hook.analyser.fftSize);
      hook.analyser.getFloatTimeDomainData(samples);
      return Array.from(samples);
    },
  };

  const gamePromise = fetchGame();
  gamePromise.catch(error => fail(error.message));

  window.Module = {
    canvas,
    print: line => {
      console.log(line);
      outputLines.push(line);
    },
    printErr: line => {
      console.error(line);
      errorLines.push(line);
    },
    preRun: [() => {
      const FS = window.Module.FS;
      window.Module.addRunDependency('game');
      Promise.all([gamePromise, mountSaveFolder(FS)]).then(([game]) => {
        writeGame(FS, game);
        return clickToPlay();
      }).then(() => {
        hook.started = true;
        window.Module.removeRunDependency('game');
      }, error => fail(error.message));
    }],
    onFrameEnd: async () => {
      hook.frames++;
      if (hook.capture) {
        const gl = canvas.getContext('webgl2');
        const data = new Uint8Array(canvas.width * canvas.height * 4);
        gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, data);
        hook.pixels = { width: canvas.width, height: canvas.height, data };
      }
      while (hook.frames >= hook.gate) await new Promise(resolve => { hook.release = resolve; });
    },
    onExit: status => {
      hook.exitStatus = status;
      syncSaves();
      if (status !== 0) fail(errorLines.length ? errorLines.join('\n') : `The game ended with status ${status}`);
    },
    onAbort: what => fail(`The game stopped: ${what}` + (errorLines.length ? '\n' + errorLines.join('\n') : '')),
  };

  window.addEventListener('error', event => {
    if (event.target && event.target.tagName === 'SCRIPT') {
      fail(`cannot load ${event.target.src}: build the runtime with scripts/build-web.sh`);
    }
  }, true);
})();
