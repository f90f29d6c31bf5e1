// Loaded into the program under test in the sanitizer build (LD_PRELOAD), so that no library is
// unloaded before the leak check that runs when the program ends. Qt's Wayland plugin loads the
// GL driver to decide whether to draw title bars and unloads it again when the program quits;
// a leak inside the driver would then be reported from an unknown place, which no suppression
// can name. With the driver kept, the report names its library and lsan.supp can list it.
extern "C" int dlclose(void * /*handle*/)
{
    return 0;
}
