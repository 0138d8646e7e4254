-- Shows one cleared frame, prints when it was presented ("first-frame-ns N",
-- CLOCK_MONOTONIC_RAW as the other programs of the measure) and quits.
local ffi = require("ffi")
ffi.cdef([[
typedef struct { long tv_sec; long tv_nsec; } ad_timespec;
int clock_gettime(int clock, ad_timespec* out);
]])
local CLOCK_MONOTONIC_RAW = 4

function love.run()
    love.graphics.clear(0.2, 0.6, 0.9, 1)
    love.graphics.present()
    local now = ffi.new("ad_timespec")
    ffi.C.clock_gettime(CLOCK_MONOTONIC_RAW, now)
    io.write(string.format("first-frame-ns %d%09d\n", tonumber(now.tv_sec), tonumber(now.tv_nsec)))
    io.flush()
    return function() return 0 end
end
