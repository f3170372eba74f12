# FreeType, TTF/OTF glyphs. Only the outline fonts: no HarfBuzz, Brotli, bzip2 or PNG glyphs.
# Compressed (gzip) fonts go through the shared zlib: FreeType's own copy of zlib would clash
# with it at the link.
SOURCE_PACKAGE=freetype
USES="zlib"
build() {
  web_cmake . -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a"
}
