// These tests run the real Linux program, each on a screen and in a home folder of its own.
import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    include: ["tests/app/*.test.ts"],
    testTimeout: 240_000,
    expect: { poll: { timeout: 60_000 } },
  },
});
