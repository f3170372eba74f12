# From opaque black to transparent.

class FadeIn < Fade
end
