-- The "shapes" scene on LOVE: circles of 36 segments.
require('shapes')('shapes', 36)
