-- Peer of bench_sprites: the same sprites as one SpriteBatch (LOVE 11,
-- Debian's love), the dot sampled linear as the engine samples it.
--   love bench/love SPRITES ALIGNED SECONDS
-- draws SPRITES moving 32-pixel sprites (ALIGNED 1: on whole pixels) for
-- SECONDS after a warm-up and prints "fps F" on standard output.

-- The workload of bench/SpriteField.h: the same generator and formulas.
local function makeMovers(n)
    local s = 12345
    local function rnd()
        s = (s * 1664525 + 1013904223) % 4294967296
        return math.floor(s / 256) / 16777216
    end
    local m = {}
    for i = 1, n do
        local x, y = rnd() * 768, rnd() * 1024
        local vx, vy = (rnd() - 0.5) * 400, (rnd() - 0.5) * 400
        m[i] = {x, y, vx, vy}
    end
    return m
end

local function step(m, dt)
    for i = 1, #m do
        local v = m[i]
        v[1] = v[1] + v[3] * dt
        v[2] = v[2] + v[4] * dt
        if v[1] < 0 or v[1] > 768 then v[3] = -v[3] end
        if v[2] < 0 or v[2] > 1024 then v[4] = -v[4] end
    end
end

local function dot()
    local img = love.image.newImageData(32, 32)
    for y = 0, 31 do
        for x = 0, 31 do
            local dx, dy = x - 15.5, y - 15.5
            local a = 1 - (dx * dx + dy * dy) / 256
            if a < 0 then a = 0 end
            img:setPixel(x, y, 1, 1, 1, math.floor(a * 255) / 255)
        end
    end
    local image = love.graphics.newImage(img)
    image:setFilter("linear", "linear")
    return image
end

function love.run()
    local n = tonumber(arg[2]) or 1000
    local aligned = (tonumber(arg[3]) or 0) ~= 0
    local seconds = tonumber(arg[4]) or 2
    local movers = makeMovers(n)
    local batch = love.graphics.newSpriteBatch(dot(), n, "stream")
    batch:setColor(1, 1, 1, 200 / 255)
    for i = 1, n do batch:add(0, 0) end
    local floor = math.floor
    local function frame()
        step(movers, 1 / 60)
        for i = 1, n do
            local v = movers[i]
            local x, y = v[1], v[2]
            if aligned then x, y = floor(x), floor(y) end
            batch:set(i, x - 16, 1024 - y - 16)
        end
        love.graphics.clear(20 / 255, 30 / 255, 60 / 255)
        love.graphics.draw(batch)
        love.graphics.present()
        love.event.pump()
    end
    for _ = 1, 20 do frame() end
    local t0, frames = love.timer.getTime(), 0
    while love.timer.getTime() - t0 < seconds do
        frame()
        frames = frames + 1
    end
    io.write(string.format("fps %.2f\n", frames / (love.timer.getTime() - t0)))
    io.flush()
    return function() return 0 end
end
