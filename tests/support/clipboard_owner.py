# Prints the id of the X window that owns the CLIPBOARD selection (0 when none owns it), so a
# test can see that a program has copied something:  python3 clipboard_owner.py
import ctypes
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
print(x11.XGetSelectionOwner(display, x11.XInternAtom(display, b"CLIPBOARD", 0)))
x11.XCloseDisplay(display)
