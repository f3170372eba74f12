-- The "bunnymark" scene on LOVE: N copies of the 32x32 sprite bouncing off the window edges,
-- each with its own tint (love.graphics.setColor multiplies). Positions are drawn as floats,
-- as draw_texture_pro would (LOVE's draw takes them unrounded).
local FrameClock = require('frame_clock')

local MAX_X, MAX_Y = 1248, 688

FrameClock.run('bunnymark', function(n)
  local image = love.graphics.newImage('bunnymark.png')
  image:setFilter('nearest', 'nearest')
  local bunnies = {}
  for i = 1, n do
    bunnies[i] = {
      x = FrameClock.real(0, MAX_X), y = FrameClock.real(0, MAX_Y),
      vx = FrameClock.real(-250, 250), vy = FrameClock.real(-250, 250),
      colour = FrameClock.random_colour(),
    }
  end

  local scene = {}

  function scene.update(dt)
    for i = 1, n do
      local b = bunnies[i]
      b.x = b.x + b.vx * dt
      b.y = b.y + b.vy * dt
      if b.x < 0 then b.vx = math.abs(b.vx) elseif b.x > MAX_X then b.vx = -math.abs(b.vx) end
      if b.y < 0 then b.vy = math.abs(b.vy) elseif b.y > MAX_Y then b.vy = -math.abs(b.vy) end
    end
  end

  function scene.draw()
    local setColor, draw = love.graphics.setColor, love.graphics.draw
    for i = 1, n do
      local b = bunnies[i]
      setColor(b.colour)
      draw(image, b.x, b.y)
    end
  end

  return scene
end)
