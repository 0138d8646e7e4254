-- LÖVE's side of the start-up measure: the window the game opens.
function love.conf(t)
    t.window.title = "first frame"
    t.window.width = 768
    t.window.height = 1024
    t.window.vsync = 1
end
