-- The measurement shared by every benchmark scene run on LOVE (the twin of
-- bench/lib/frame_clock.rb, printing the same lines). bench/run.sh assembles a game folder from
-- this file, conf.lua, the scene's main.lua and the sprite, and runs `love FOLDER N [--first-frame]`.
--
-- The frame loop is LOVE's own order without its 1 ms sleep: events, update(dt) with dt from
-- love.timer.step, clear to opaque black, the scene, the text line, present. Frames are numbered
-- by update calls and timed by love.timer.getTime at the start of each update; frames 1 to 60
-- warm up, the 600 intervals between the update starts of frames 61 to 661 are measured. If
-- frames 4 to 8 average over a second the run stops early with "<scene> N=<n> skipped=1".
-- drawcalls is love.graphics.getStats().drawcalls of the last frame drawn.
--
-- With --first-frame the run prints "<scene> N=<n> first_frame_end=<Unix time, s>" once the
-- first frame is presented and quits (the wall clock comes from clock_gettime through LuaJIT's
-- ffi; without ffi the line is not printed).

local FrameClock = {}

local WARM_UP, MEASURED = 60, 600
local SEED = 7

local random = love.math.newRandomGenerator(SEED)

-- A uniform integer in [low, high].
function FrameClock.integer(low, high)
  return random:random(low, high)
end

-- A uniform real in [low, high).
function FrameClock.real(low, high)
  return low + random:random() * (high - low)
end

-- Red, green and blue each a uniform integer in [50, 240], opaque (as LOVE's 0..1 components).
function FrameClock.random_colour()
  return { random:random(50, 240) / 255, random:random(50, 240) / 255, random:random(50, 240) / 255, 1 }
end

local function wall_clock()
  local ok, ffi = pcall(require, 'ffi')
  if not ok then return nil end
  ffi.cdef('struct bench_timespec { long sec; long nsec; }; int clock_gettime(int, struct bench_timespec *);')
  local now = ffi.new('struct bench_timespec')
  ffi.C.clock_gettime(0, now)
  return string.format('%d.%06d', tonumber(now.sec), math.floor(tonumber(now.nsec) / 1000))
end

local function ms(seconds)
  return string.format('%.3f', seconds * 1000)
end

local function summary(name, n, starts, drawcalls)
  local intervals, sum = {}, 0
  for i = WARM_UP + 1, WARM_UP + MEASURED do
    local t = starts[i + 1] - starts[i]
    intervals[#intervals + 1] = t
    sum = sum + t
  end
  table.sort(intervals)
  local mean = sum / MEASURED
  local median = (intervals[MEASURED / 2] + intervals[MEASURED / 2 + 1]) / 2
  local p95 = intervals[math.floor((MEASURED * 95 + 99) / 100)]
  return string.format('%s N=%d frames=%d mean_ms=%s median_ms=%s fps=%.1f p95_ms=%s min_ms=%s max_ms=%s drawcalls=%d',
    name, n, MEASURED, ms(mean), ms(median), 1 / mean, ms(p95), ms(intervals[1]), ms(intervals[MEASURED]), drawcalls)
end

-- Runs the scene built by build(n) (a table with update(dt) and draw()) and prints the result line.
function FrameClock.run(name, build)
  function love.run()
    local args = love.arg.parseGameArguments(arg)
    local n, first_frame = 1000, false
    for _, a in ipairs(args) do
      if a == '--first-frame' then first_frame = true
      elseif tonumber(a) then n = tonumber(a) end
    end
    local scene = build(n)
    love.graphics.setNewFont(20)
    local starts, result, drawcalls = {}, nil, 0
    love.timer.step()

    return function()
      love.event.pump()
      for event, a in love.event.poll() do
        if event == 'quit' then return 0 end
      end
      local dt = love.timer.step()
      starts[#starts + 1] = love.timer.getTime()
      local frame = #starts
      if frame == 8 and (starts[8] - starts[4]) / 4 > 1.0 then
        result = string.format('%s N=%d skipped=1', name, n)
      elseif frame == WARM_UP + MEASURED + 1 then
        result = summary(name, n, starts, drawcalls)
      end
      if result then
        io.write(result, '\n')
        io.flush()
        return 0
      end

      scene.update(dt)
      love.graphics.origin()
      love.graphics.clear(0, 0, 0, 1)
      scene.draw()
      love.graphics.setColor(1, 1, 1, 1)
      love.graphics.print(string.format('%d sprites  FPS: %d', n, love.timer.getFPS()), 10, 10)
      drawcalls = love.graphics.getStats().drawcalls
      love.graphics.present()
      if first_frame then
        local now = wall_clock()
        if now then io.write(string.format('%s N=%d first_frame_end=%s\n', name, n, now)) end
        io.flush()
        return 0
      end
    end
  end
end

return FrameClock
