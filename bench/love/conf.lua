-- The LOVE peer of bench_sprites: a 768 x 1024 window without vsync, and
-- no sound (the duel measures drawing only).
function love.conf(t)
    t.window.width = 768
    t.window.height = 1024
    t.window.vsync = 0
    t.window.title = "bench"
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
