-- The window every benchmark scene runs in: 1280x720, not resizable, no MSAA, no vsync.
function love.conf(t)
  t.window.title = 'bench'
  t.window.width = 1280
  t.window.height = 720
  t.window.resizable = false
  t.window.vsync = 0
  t.window.msaa = 0
end
