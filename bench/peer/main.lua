-- The synthetic scene of bench/support/synthetic_scene.cpp, written as a LÖVE game would write it:
-- 1000 sprites from the game's first 40 pictures, each on a chain of eased tweens (x, y, rotation,
-- alpha; outExpo or inOutQuad), 200 repeating timers that retint a sprite, 20 per-frame callbacks that
-- swing the height of 10 sprites each, and a text showing the frame number. The canvas is 512 x 384
-- units drawn at 2 pixels a unit, with the "@2x" pictures, as our engine draws it at 1024 x 768.
--
--   love bench/peer RESOURCES WARMUP FRAMES
-- prints "result UPDATE_US DRAW_MS FRAME_MS FIRST_PRESENT_US" (medians; the clock is SDL's counter, the
-- one the launcher reads).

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

local resources, warmUp, measured
local pictures = {}
local sprites, tweens, timers, listeners = {}, {}, {}, {}
local font
local now, frame = 0, 0

local function readFile(path)
    local file = io.open(path, "rb")
    if not file then return nil end
    local bytes = file:read("*a")
    file:close()
    return bytes
end

local function loadPictures()
    local names = {}
    for name in io.popen('ls "' .. resources .. '/Images"'):lines() do
        if name:match("%.png$") and not name:find("@2x", 1, true) then names[#names + 1] = name end
    end
    table.sort(names)
    for i = 1, math.min(40, #names) do
        local base = names[i]:gsub("%.png$", "")
        local bytes = readFile(resources .. "/Images/" .. base .. "@2x.png") or readFile(resources .. "/Images/" .. names[i])
        local image = love.graphics.newImage(love.filesystem.newFileData(bytes, names[i]))
        image:setFilter("linear", "linear")
        pictures[#pictures + 1] = image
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
    local target = {x = love.math.random(0, 512), y = love.math.random(0, 384), rotation = love.math.random(-30, 30),
                    alpha = 0.4 + 0.6 * love.math.random()}
    startTween(sprite, target, love.math.random(300, 1500), love.math.random(0, 1) == 1 and outExpo or inOutQuad,
               function() moveOn(sprite) end)
end

local function advanceTweens()
    local completions = {}
    local kept = 0
    local count = #tweens
    for i = 1, count do
        local tween = tweens[i]
        local p = (now - tween.started) / tween.time
        local done = p >= 1
        local e = tween.easing(done and 1 or p)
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

local function fireTimers()
    for i = 1, #timers do
        local timer = timers[i]
        if timer.due <= now then
            timer.due = timer.due + timer.interval
            timer.action()
        end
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
        local image = sprite.image
        local w, h = image:getDimensions()
        love.graphics.setColor(sprite.r, sprite.g, sprite.b, sprite.alpha)
        love.graphics.draw(image, sprite.x, sprite.y, math.rad(sprite.rotation), spriteSize / w * sprite.xScale,
                           spriteSize / h * sprite.yScale, w / 2, h / 2)
    end
    love.graphics.setColor(1, 1, 1, 1)
    love.graphics.pop()
    local text = tostring(frame)
    love.graphics.print(text, font, 480 * pixelsPerUnit - font:getWidth(text) / 2, 20 * pixelsPerUnit - font:getHeight() / 2)
end

local function build()
    loadPictures()
    font = love.graphics.newFont(love.filesystem.newFileData(readFile(resources .. "/fonts/BigSky.ttf"), "BigSky.ttf"),
                               24 * pixelsPerUnit)
    for i = 0, 999 do
        local sprite = {image = pictures[i % #pictures + 1], x = love.math.random(0, 512), y = love.math.random(0, 384),
                        rotation = 0, alpha = 1, xScale = 1, yScale = 1, r = 1, g = 1, b = 1}
        sprites[#sprites + 1] = sprite
        moveOn(sprite)
    end
    for t = 0, 199 do
        local sprite = sprites[(t * 5) % #sprites + 1]
        local interval = love.math.random(100, 2000)
        timers[#timers + 1] = {due = now + interval, interval = interval, action = function()
            sprite.r, sprite.g, sprite.b = love.math.random(0, 255) / 255, 200 / 255, 200 / 255
        end}
    end
    for l = 0, 19 do
        listeners[#listeners + 1] = function()
            local phase = now / 300 + l
            for k = 0, 9 do sprites[(l * 50 + k) % #sprites + 1].yScale = 1 + 0.05 * math.sin(phase + k) end
        end
    end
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
    resources, warmUp, measured = arg[#arg - 2], tonumber(arg[#arg - 1]), tonumber(arg[#arg])
    build()
    local updates, draws, wholes = {}, {}, {}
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
        love.graphics.present()
        local frameEnd = nowUs()
        firstPresent = firstPresent or frameEnd
        if frame > warmUp then
            updates[#updates + 1] = drawStart - updateStart
            draws[#draws + 1] = (frameEnd - drawStart) / 1000
            wholes[#wholes + 1] = (frameEnd - frameStart) / 1000
        end
        if frame >= warmUp + measured then
            print(string.format("result %.2f %.4f %.4f %d", median(updates), median(draws), median(wholes), firstPresent))
            return 0
        end
    end
end
