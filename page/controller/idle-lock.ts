import { lockVault } from "./lock";
import { state } from "./state";

const IDLE_LIMIT_MS = 300_000;
const IDLE_CHECK_PERIOD_MS = 1_000;

export function installIdleLock(): void {
  for (const type of ["pointerdown", "keydown", "wheel"]) {
    document.addEventListener(type, noteActivity);
  }

  // Timers stand still while the machine sleeps, so coming back to the window is checked too.
  setInterval(checkIdle, IDLE_CHECK_PERIOD_MS);
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden) checkIdle();
  });
  window.addEventListener("focus", checkIdle);

  window.addEventListener("pagehide", () => lockVault(true));
}

/** Activity that comes after the limit locks the vault; it does not win more time. */
function noteActivity(): void {
  checkIdle();
  state.lastActivity = Date.now();
}

function checkIdle(): void {
  const now = Date.now();
  // A clock that was set back would otherwise put the lock off until it had caught up.
  state.lastActivity = Math.min(state.lastActivity, now);
  if (state.vaultKey && now - state.lastActivity >= IDLE_LIMIT_MS) lockVault();
}
