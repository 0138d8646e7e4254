-- LÖVE's side of the start-up measure: the window the game opens.
function love.conf(t)
    t.window.title = "first frame"
    t.window.width = 768
    t.window.height = 1024
    t.window.vsync = 1
    -- The game's first frame opens no audio device: neither does this one.
    t.modules.audio = false
    t.modules.sound = false
end
