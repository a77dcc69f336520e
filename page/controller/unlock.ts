// Creating and unlocking a vault. The master password lives only as long as one attempt.
import { deriveVaultKey, newSalt, openEnvelope, sealVault } from "../vault/crypto";
import type { Envelope } from "../vault/envelope";
import type { Vault } from "../vault/model";
import { checkBackOff, countFailedAttempt, resetBackOff } from "./back-off";
import { fileRead, fileRemember, fileSave, type VaultDescriptor } from "./bridge";
import { rememberContent, requireById } from "./dom";
import { runExclusive } from "./exclusive";
import { showNotice } from "./notice";
import { nextPaint } from "./paint";
import { takeMasterPassword } from "./password-fields";
import { updateAndRender } from "./render";
import { isStale, state, updateState } from "./state";

interface Attempt {
  file: VaultDescriptor;
  password: string;
  generation: number;
}

interface Opened {
  vaultKey: CryptoKey;
  vault: Vault;
  currentEnvelope: Envelope;
}

const CREATE = {
  open: createVault,
  label: "Creating vault...",
  notice: "Encrypting your new locker…",
};
const UNLOCK = { open: unlockVault, label: "Unlocking...", notice: "Decrypting your locker…" };

export function submitMasterPassword(): Promise<void> {
  return runExclusive(async (generation) => {
    const file = state.chosenVault;
    if (!file) return;
    const isNew = state.fileId === null;
    checkBackOff();
    const password = takeMasterPassword(isNew);

    const { open, label, notice } = isNew ? CREATE : UNLOCK;
    const button = requireById("unlock-submit");
    const restoreButton = rememberContent(button);
    button.textContent = label;
    showNotice(notice);

    try {
      const opened = await open({ file, password, generation });
      if (opened && !isStale(generation)) await enterVault(file, opened, generation);
    } catch (failure) {
      countFailedAttempt();
      throw failure;
    } finally {
      restoreButton();
    }
  });
}

// Argon2id holds the thread, so both of these let the waiting texts be painted first. They give
// up, with null, as soon as a lock or close has come between.

async function createVault({ file, password, generation }: Attempt): Promise<Opened | null> {
  await nextPaint();
  if (isStale(generation)) return null;

  const salt = newSalt();
  const vaultKey = await deriveVaultKey(password, salt);
  if (isStale(generation)) return null;

  const vault: Vault = { entries: [] };
  const currentEnvelope = await sealVault(vault, vaultKey, salt, file.owner);
  if (isStale(generation)) return null;

  await fileSave(file.id, currentEnvelope, null);
  return { vaultKey, vault, currentEnvelope };
}

async function unlockVault({ file, password, generation }: Attempt): Promise<Opened | null> {
  const [currentEnvelope] = await Promise.all([fileRead(file.id), nextPaint()]);
  if (isStale(generation)) return null;

  const { key, vault } = await openEnvelope(currentEnvelope, password, file.owner);
  return { vaultKey: key, vault, currentEnvelope };
}

async function enterVault(
  file: VaultDescriptor,
  opened: Opened,
  generation: number,
): Promise<void> {
  // The idle lock watches from the moment that there is a key, so its clock starts here too.
  updateState({ ...opened, fileId: file.id, lastActivity: Date.now() });

  const isRemembered = await tryToRemember(file);
  if (isStale(generation)) return;

  resetBackOff();
  updateAndRender({ lastActivity: Date.now() });
  if (!isRemembered) {
    showNotice(
      "Vault unlocked, but its location could not be remembered. Choose the file again next time.",
      "warning",
    );
  }
}

async function tryToRemember(file: VaultDescriptor): Promise<boolean> {
  try {
    await fileRemember(file.id);
    return true;
  } catch {
    return false;
  }
}
