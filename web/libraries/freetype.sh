# FreeType, TTF/OTF glyphs. Only the outline fonts: no HarfBuzz, Brotli, bzip2 or PNG glyphs.
SOURCE_PACKAGE=freetype
build() {
  web_cmake . -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON
}
