// These tests run the real Windows program under Wine; start them through scripts/with-wine.
import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    include: ["tests/windows/*.test.ts"],
    testTimeout: 240_000,
    hookTimeout: 240_000,
    expect: { poll: { timeout: 60_000 } },
  },
});
