// The tests in node/ need no document. Those in browser/ run in the system's Chromium, the engine
// that the page meets on Windows.
import { existsSync } from "node:fs";
import { delimiter, join } from "node:path";
import { fileURLToPath } from "node:url";
import { playwright } from "@vitest/browser-playwright";
import { defineConfig } from "vitest/config";

const QUIET_FLAGS = [
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-quic",
  "--no-first-run",
];

/** Far more than any test needs, so that a loaded machine fails none. */
const PATIENCE_MS = 120_000;

function findChromium(): string {
  const folders = (process.env.PATH ?? "").split(delimiter);
  const path = folders.map((folder) => join(folder, "chromium")).find(existsSync);
  if (!path) throw new Error("The page's tests need `chromium` on the PATH.");
  return path;
}

export default defineConfig({
  root: fileURLToPath(new URL("../..", import.meta.url)),
  // Found late, these would make the browser reload in the middle of a test.
  optimizeDeps: { include: ["hash-wasm", "lucide"] },
  test: {
    testTimeout: PATIENCE_MS,
    hookTimeout: PATIENCE_MS,
    restoreMocks: true,
    projects: [
      {
        extends: true,
        test: { name: "node", include: ["tests/page/node/*.test.ts"] },
      },
      {
        extends: true,
        test: {
          name: "browser",
          include: ["tests/page/browser/*.test.ts"],
          // The files share one keyboard focus.
          fileParallelism: false,
          browser: {
            enabled: true,
            headless: true,
            screenshotFailures: false,
            connectTimeout: PATIENCE_MS,
            instances: [{ browser: "chromium" }],
            provider: playwright({
              launchOptions: { executablePath: findChromium(), args: QUIET_FLAGS },
            }),
          },
        },
      },
    ],
  },
});
