/* The same three exports as on Windows, and no others. */
main = VSTPluginMain;
MAIN = VSTPluginMain;
VERSION {
  { global: VSTPluginMain; main; MAIN; local: *; };
}
