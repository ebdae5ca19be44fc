"""Reads every SVG under content/ with SDL2_image, as the game does, and
reports the ones it cannot decode or that come out empty.

    python3 tools/art/sdl_render.py [--png OUTDIR]

With --png each decoded image is also written there as a PNG to look at.
Needs the SDL2_image shared library (libsdl2-image-2.0-0); the script
itself uses only Python's ctypes.
"""

import ctypes
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def main():
    out = sys.argv[sys.argv.index("--png") + 1] if "--png" in sys.argv else None
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    image.IMG_Load.restype = ctypes.POINTER(Surface)
    image.IMG_Load.argtypes = [ctypes.c_char_p]
    image.IMG_SavePNG.argtypes = [ctypes.POINTER(Surface), ctypes.c_char_p]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(Surface), ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    argb8888 = 0x16362004
    failures = count = 0
    for folder, _, files in sorted(os.walk(ROOT)):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            full = os.path.join(folder, name)
            relative = os.path.relpath(full, ROOT)
            count += 1
            surface = image.IMG_Load(full.encode())
            if not surface:
                print(f"cannot decode {relative}: {sdl.SDL_GetError().decode()}")
                failures += 1
                continue
            pixels = sdl.SDL_ConvertSurfaceFormat(surface, argb8888, 0)
            w, h, pitch = pixels.contents.w, pixels.contents.h, pixels.contents.pitch
            data = ctypes.string_at(pixels.contents.pixels, pitch * h)
            if not any(data[i + 3] for i in range(0, len(data), 4 * 7)):
                print(f"empty image {relative} ({w}x{h})")
                failures += 1
            if out:
                target = os.path.join(out, relative.replace(os.sep, "_")[:-4] + ".png")
                image.IMG_SavePNG(pixels, target.encode())
            sdl.SDL_FreeSurface(pixels)
            sdl.SDL_FreeSurface(surface)
    print(f"{count} SVG files read, {failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
