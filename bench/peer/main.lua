-- The synthetic scene of bench/support/synthetic_scene.cpp, written as a LÖVE game would write it:
-- 1000 sprites from the game's first 40 pictures, each on a chain of eased tweens (x, y, rotation,
-- alpha; outExpo or inOutQuad), 200 repeating timers that retint a sprite, 20 per-frame callbacks that
-- swing the height of 10 sprites each, and a text showing the frame number. The canvas is 512 x 384
-- units drawn at 2 pixels a unit, with the "@2x" pictures, as our engine draws it at 1024 x 768.
-- The pictures share one atlas texture (each with its edge repeated one texel out, as our atlas has
-- them), so LÖVE batches the sprites as our engine does. The random numbers are our engine's (a
-- Mersenne twister seeded with 1, drawn in the same order) and timers and tweens keep its rules for
-- "now", so both engines draw the same frames.
--
--   love bench/peer RESOURCES WARMUP FRAMES PICTURE
-- prints "result UPDATE_US DRAW_MS FRAME_MS FIRST_PRESENT_US DRAW_CALLS" (medians; the clock is SDL's
-- counter, the one the launcher reads) and writes the last frame to PICTURE as a PNG.

local ffi = require("ffi")
ffi.cdef [[
uint64_t SDL_GetPerformanceCounter(void);
uint64_t SDL_GetPerformanceFrequency(void);
]]
local frequency = tonumber(ffi.C.SDL_GetPerformanceFrequency())
local function nowUs() return tonumber(ffi.C.SDL_GetPerformanceCounter()) * 1e6 / frequency end

local frameMs = 1000 / 60
local spriteSize = 32
local pixelsPerUnit = 2
local timeEpsilon = 1e-6
local atlasSide = 2048

local resources, warmUp, measured, picturePath
local atlas
local pictures = {}
local sprites, tweens, timers, listeners = {}, {}, {}, {}
local font
local now, frame = 0, 0

-- std::mt19937, as our engine's Random draws from it.
local bit = require("bit")
local band, bor, bxor, rshift, lshift = bit.band, bit.bor, bit.bxor, bit.rshift, bit.lshift
local twister, twisterAt = {}, 624
local function u32(x) return x % 4294967296 end
local function seedTwister(seed)
    twister[0] = seed
    for i = 1, 623 do
        local x = u32(bxor(twister[i - 1], rshift(twister[i - 1], 30)))
        local high, low = math.floor(x / 65536), x % 65536
        twister[i] = (1812433253 * low + ((1812433253 * high) % 65536) * 65536 + i) % 4294967296
    end
    twisterAt = 624
end
local function nextDraw()
    if twisterAt >= 624 then
        for i = 0, 623 do
            local y = bor(band(twister[i], 0x80000000), band(twister[(i + 1) % 624], 0x7fffffff))
            local v = bxor(twister[(i + 397) % 624], rshift(y, 1))
            if band(y, 1) ~= 0 then v = bxor(v, 0x9908b0df) end
            twister[i] = u32(v)
        end
        twisterAt = 0
    end
    local y = twister[twisterAt]
    twisterAt = twisterAt + 1
    y = bxor(y, rshift(y, 11))
    y = bxor(y, band(lshift(y, 7), 0x9d2c5680))
    y = bxor(y, band(lshift(y, 15), 0xefc60000))
    y = bxor(y, rshift(y, 18))
    return u32(y)
end
local function range(low, high)
    local span = high - low + 1
    local limit = math.floor(4294967296 / span) * span
    local value
    repeat value = nextDraw() until value < limit
    return low + value % span
end
local function unit() return nextDraw() / 4294967296 end

local function readFile(path)
    local file = io.open(path, "rb")
    if not file then return nil end
    local bytes = file:read("*a")
    file:close()
    return bytes
end

-- Shelves across one atlas texture; each picture with its edge texels repeated one texel out.
local function loadPictures()
    local names = {}
    for name in io.popen('ls "' .. resources .. '/Images"'):lines() do
        if name:match("%.png$") and not name:find("@2x", 1, true) then names[#names + 1] = name end
    end
    table.sort(names)
    local sheet = love.image.newImageData(atlasSide, atlasSide)
    local x, y, shelf = 0, 0, 0
    local placed = {}
    for i = 1, math.min(40, #names) do
        local base = names[i]:gsub("%.png$", "")
        local bytes = readFile(resources .. "/Images/" .. base .. "@2x.png") or readFile(resources .. "/Images/" .. names[i])
        local data = love.image.newImageData(love.filesystem.newFileData(bytes, names[i]))
        local w, h = data:getDimensions()
        if x + w + 2 > atlasSide then x, y, shelf = 0, y + shelf, 0 end
        sheet:paste(data, x + 1, y + 1, 0, 0, w, h)
        sheet:paste(data, x, y + 1, 0, 0, 1, h)
        sheet:paste(data, x + w + 1, y + 1, w - 1, 0, 1, h)
        sheet:paste(data, x + 1, y, 0, 0, w, 1)
        sheet:paste(data, x + 1, y + h + 1, 0, h - 1, w, 1)
        sheet:paste(data, x, y, 0, 0, 1, 1)
        sheet:paste(data, x + w + 1, y, w - 1, 0, 1, 1)
        sheet:paste(data, x, y + h + 1, 0, h - 1, 1, 1)
        sheet:paste(data, x + w + 1, y + h + 1, w - 1, h - 1, 1, 1)
        placed[#placed + 1] = {x = x + 1, y = y + 1, w = w, h = h}
        x = x + w + 2
        shelf = math.max(shelf, h + 2)
    end
    atlas = love.graphics.newImage(sheet)
    atlas:setFilter("linear", "linear")
    for _, at in ipairs(placed) do
        pictures[#pictures + 1] = {quad = love.graphics.newQuad(at.x, at.y, at.w, at.h, atlasSide, atlasSide), w = at.w, h = at.h}
    end
end

local function outExpo(p) return p >= 1 and 1 or 1 - 2 ^ (-10 * p) end
local function inOutQuad(p) return p < 0.5 and 2 * p * p or -2 * p * p + 4 * p - 1 end

local moveOn

local function startTween(sprite, target, time, easing, onComplete)
    tweens[#tweens + 1] = {sprite = sprite, started = now, time = time, easing = easing, onComplete = onComplete,
                           fromX = sprite.x, fromY = sprite.y, fromRotation = sprite.rotation, fromAlpha = sprite.alpha,
                           toX = target.x, toY = target.y, toRotation = target.rotation, toAlpha = target.alpha}
end

moveOn = function(sprite)
    local target = {}
    target.x = range(0, 512)
    target.y = range(0, 384)
    target.rotation = range(-30, 30)
    target.alpha = 0.4 + 0.6 * unit()
    local time = range(300, 1500)
    local easing = range(0, 1) == 1 and outExpo or inOutQuad
    startTween(sprite, target, time, easing, function() moveOn(sprite) end)
end

local function advanceTweens()
    local completions = {}
    local kept = 0
    local count = #tweens
    for i = 1, count do
        local tween = tweens[i]
        local elapsed = now - tween.started
        local done = elapsed + timeEpsilon >= tween.time
        local e = done and 1 or tween.easing(elapsed / tween.time)
        local sprite = tween.sprite
        sprite.x = tween.fromX + (tween.toX - tween.fromX) * e
        sprite.y = tween.fromY + (tween.toY - tween.fromY) * e
        sprite.rotation = tween.fromRotation + (tween.toRotation - tween.fromRotation) * e
        sprite.alpha = tween.fromAlpha + (tween.toAlpha - tween.fromAlpha) * e
        if done then
            completions[#completions + 1] = tween.onComplete
        else
            kept = kept + 1
            tweens[kept] = tween
        end
    end
    -- Tweens started by completions were appended after count: keep them.
    for i = count + 1, #tweens do
        kept = kept + 1
        tweens[kept] = tweens[i]
    end
    for i = kept + 1, #tweens do tweens[i] = nil end
    for i = 1, #completions do completions[i]() end
end

-- The timers due fire in the order of their due times, the earlier made first among equal ones.
local function fireTimers()
    local due = {}
    for i = 1, #timers do
        if timers[i].due <= now + timeEpsilon then due[#due + 1] = i end
    end
    table.sort(due, function(a, b)
        if timers[a].due ~= timers[b].due then return timers[a].due < timers[b].due end
        return a < b
    end)
    for _, i in ipairs(due) do
        local timer = timers[i]
        timer.due = timer.due + timer.interval
        timer.action()
    end
end

local function update()
    frame = frame + 1
    now = frame * frameMs
    fireTimers()
    advanceTweens()
    for i = 1, #listeners do listeners[i]() end
end

local function draw()
    love.graphics.clear(0, 0, 0, 1)
    love.graphics.push()
    love.graphics.scale(pixelsPerUnit)
    for i = 1, #sprites do
        local sprite = sprites[i]
        local picture = sprite.picture
        local w, h = picture.w, picture.h
        love.graphics.setColor(sprite.r, sprite.g, sprite.b, sprite.alpha)
        love.graphics.draw(atlas, picture.quad, sprite.x, sprite.y, math.rad(sprite.rotation), spriteSize / w * sprite.xScale,
                           spriteSize / h * sprite.yScale, w / 2, h / 2)
    end
    love.graphics.setColor(1, 1, 1, 1)
    love.graphics.pop()
    local text = tostring(frame)
    love.graphics.print(text, font, 480 * pixelsPerUnit - font:getWidth(text) / 2, 20 * pixelsPerUnit - font:getHeight() / 2)
end

local function build()
    seedTwister(1)
    loadPictures()
    font = love.graphics.newFont(love.filesystem.newFileData(readFile(resources .. "/fonts/BigSky.ttf"), "BigSky.ttf"),
                               24 * pixelsPerUnit)
    for i = 0, 999 do
        local sprite = {picture = pictures[i % #pictures + 1], rotation = 0, alpha = 1, xScale = 1, yScale = 1, r = 1, g = 1, b = 1}
        sprite.x = range(0, 512)
        sprite.y = range(0, 384)
        sprites[#sprites + 1] = sprite
        moveOn(sprite)
    end
    for t = 0, 199 do
        local sprite = sprites[(t * 5) % #sprites + 1]
        local interval = range(100, 2000)
        timers[#timers + 1] = {due = now + interval, interval = interval, action = function()
            sprite.r, sprite.g, sprite.b = range(0, 255) / 255, 200 / 255, 200 / 255
        end}
    end
    for l = 0, 19 do
        listeners[#listeners + 1] = function()
            local phase = now / 300 + l
            for k = 0, 9 do sprites[(l * 50 + k) % #sprites + 1].yScale = 1 + 0.05 * math.sin(phase + k) end
        end
    end
end

-- The frame drawn once more on a canvas of the window's size, written as a PNG.
local function saveLastFrame()
    local canvas = love.graphics.newCanvas(love.graphics.getDimensions())
    love.graphics.setCanvas(canvas)
    draw()
    love.graphics.setCanvas()
    local file = io.open(picturePath, "wb")
    file:write(canvas:newImageData():encode("png"):getString())
    file:close()
end

local function median(values)
    table.sort(values)
    return values[math.floor(#values / 2) + 1]
end

-- A failure ends the run with its message instead of LÖVE's error screen, which would wait for a key.
function love.errorhandler(message)
    print("error " .. tostring(message) .. "\n" .. debug.traceback())
end

function love.run()
    resources, warmUp, measured, picturePath = arg[#arg - 3], tonumber(arg[#arg - 2]), tonumber(arg[#arg - 1]), arg[#arg]
    build()
    local updates, draws, wholes, calls = {}, {}, {}, {}
    local firstPresent
    return function()
        local frameStart = nowUs()
        love.event.pump()
        for name in love.event.poll() do
            if name == "quit" then return 0 end
        end
        local updateStart = nowUs()
        update()
        local drawStart = nowUs()
        draw()
        calls[#calls + 1] = love.graphics.getStats().drawcalls
        love.graphics.present()
        local frameEnd = nowUs()
        firstPresent = firstPresent or frameEnd
        if frame > warmUp then
            updates[#updates + 1] = drawStart - updateStart
            draws[#draws + 1] = (frameEnd - drawStart) / 1000
            wholes[#wholes + 1] = (frameEnd - frameStart) / 1000
        end
        if frame >= warmUp + measured then
            saveLastFrame()
            print(string.format("result %.2f %.4f %.4f %d %d", median(updates), median(draws), median(wholes), firstPresent,
                                median(calls)))
            return 0
        end
    end
end
