// The shared library that tests link holds the game's object libraries; it needs one source of its own.
