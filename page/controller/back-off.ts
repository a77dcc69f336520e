// The wait after each failed attempt to create or unlock: 2, 4, 8, 16 and then 30 seconds.
import { state, updateState } from "./state";

const BASE_WAIT_MS = 1_000;
const MAX_WAIT_MS = 30_000;

export function checkBackOff(): void {
  if (Date.now() < state.unlockNotBefore) {
    throw new Error("Please wait a moment before trying again.");
  }
}

export function countFailedAttempt(): void {
  state.failedUnlocks += 1;
  const wait = Math.min(MAX_WAIT_MS, BASE_WAIT_MS * 2 ** state.failedUnlocks);
  state.unlockNotBefore = Date.now() + wait;
}

export function resetBackOff(): void {
  updateState({ failedUnlocks: 0, unlockNotBefore: 0 });
}
