import type { Envelope } from "../vault/envelope";
import { type Entry, findEntry, type Vault } from "../vault/model";
import type { ScreenState } from "../views/view-state";
import type { VaultDescriptor } from "./bridge";

/** Everything that the page knows. None of it is ever stored. */
export interface PageState extends ScreenState {
  chosenVault: VaultDescriptor | null;
  /** What the file held when it was last read or written; the host saves only over exactly this. */
  currentEnvelope: Envelope | null;
  /** Set exactly while `vault` is. */
  vaultKey: CryptoKey | null;

  /** An exclusive operation is running. */
  busy: boolean;
  /** Grows at every lock and close, so that a step still pending can tell that it is too late. */
  generation: number;
  /** The host's file dialog is open. */
  choosingFile: boolean;

  lastActivity: number;
  failedUnlocks: number;
  /** The earliest time of the next attempt to create or unlock. */
  unlockNotBefore: number;

  /** Which list the last render drew, and how many entries it had on all its pages. */
  lastListKey: string;
  lastListLength: number;
}

/** The members that exist for an unlocked vault, as every lock leaves them. */
export function lockedState() {
  return {
    vaultKey: null,
    vault: null,
    busy: false,
    scope: "all",
    query: "",
    page: 0,
    checked: new Set<string>(),
    selected: null,
    editing: false,
    newType: undefined,
    importing: false,
    importPlan: null,
  } satisfies Partial<PageState>;
}

/** The members that describe the chosen file, or that none is chosen. */
export function chosenFileState(descriptor: VaultDescriptor | null) {
  return {
    chosenVault: descriptor,
    localOnly: descriptor !== null,
    profile: descriptor && { sub: descriptor.owner, email: descriptor.name },
    fileId: descriptor?.envelope ? descriptor.id : null,
    currentEnvelope: descriptor?.envelope ?? null,
  } satisfies Partial<PageState>;
}

export const state: PageState = {
  ...lockedState(),
  ...chosenFileState(null),
  sort: "asc",
  generation: 0,
  choosingFile: false,
  lastActivity: Date.now(),
  failedUnlocks: 0,
  unlockNotBefore: 0,
  lastListKey: "",
  lastListLength: 0,
};

export function updateState(changes: Partial<PageState>): void {
  Object.assign(state, changes);
}

/** Whether the vault was locked or closed since work of the given generation began. */
export function isStale(generation: number): boolean {
  return generation !== state.generation;
}

/** The vault, for handlers of the screens that are drawn only while it is unlocked. */
export function unlockedVault(): Vault {
  if (!state.vault) throw new Error("The vault is locked.");
  return state.vault;
}

export function selectedEntry(): Entry | undefined {
  return findEntry(unlockedVault(), state.selected);
}
