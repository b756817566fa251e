// Leak-check suppression for fontconfig's process-wide font cache, which lives until exit.
// LeakSanitizer asks the program for this hook; other builds never call it. Pango and Cairo
// stay checked, so a layout or surface we forget to release is still reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
