-- The "shapes" scenes on LOVE: N 10x10 rectangles, then N radius-5 circles, nothing moving, each
-- with its own colour. `segments` 36 draws love.graphics.circle with 36 segments ("shapes");
-- 10 draws 10-segment pie arcs over 0 to 2*pi ("shapes10", as draw_circle_sector).
local FrameClock = require('frame_clock')

return function(name, segments)
  FrameClock.run(name, function(n)
    local rectangles, circles = {}, {}
    for i = 1, n do
      rectangles[i] = { FrameClock.integer(0, 1270), FrameClock.integer(0, 710), FrameClock.random_colour() }
    end
    for i = 1, n do
      circles[i] = { FrameClock.integer(5, 1275), FrameClock.integer(5, 715), FrameClock.random_colour() }
    end

    local scene = {}
    function scene.update(dt) end

    function scene.draw()
      local setColor, rectangle, circle, arc = love.graphics.setColor, love.graphics.rectangle,
        love.graphics.circle, love.graphics.arc
      for i = 1, n do
        local r = rectangles[i]
        setColor(r[3])
        rectangle('fill', r[1], r[2], 10, 10)
      end
      if segments == 36 then
        for i = 1, n do
          local c = circles[i]
          setColor(c[3])
          circle('fill', c[1], c[2], 5, 36)
        end
      else
        local full = 2 * math.pi
        for i = 1, n do
          local c = circles[i]
          setColor(c[3])
          arc('fill', 'pie', c[1], c[2], 5, 0, full, segments)
        end
      end
    end

    return scene
  end)
end
