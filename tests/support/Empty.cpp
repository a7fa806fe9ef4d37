// Keeps the support library non-empty while a build has no test doubles of its own.
