import { test as plainTest } from "vitest";
import { Home } from "./home.ts";
import { Screen } from "./screen.ts";

/** A test with a screen and a home folder of its own. */
export const test = plainTest
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's needs from this pattern.
  .extend("screen", async ({}, { onCleanup }) => {
    const screen = await Screen.start();
    onCleanup(() => screen.stop());
    return screen;
  })
  // biome-ignore lint/correctness/noEmptyPattern: as above.
  .extend("home", ({}, { onCleanup }) => {
    const home = new Home();
    onCleanup(() => home.remove());
    return home;
  });
