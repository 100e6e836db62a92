// Keeps the UI library non-empty while no window source exists.
