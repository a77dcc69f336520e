import { readFileSync, writeFileSync } from "node:fs";
import { deriveVaultKey, newSalt, openEnvelope, sealVault } from "../../page/vault/crypto.ts";
import type { Vault } from "../../page/vault/model.ts";
import type { Home } from "./home.ts";

export const MASTER_PASSWORD = "correct horse battery staple";

const OWNER = "local-0123456789abcdef0123456789abcdef";

/** Writes the home's vault, and the record by which the program offers it at its start. */
export async function plantVault(home: Home, vault: Vault): Promise<void> {
  const salt = newSalt();
  const envelope = await sealVault(vault, await deriveVaultKey(MASTER_PASSWORD, salt), salt, OWNER);
  writeFileSync(home.vault, JSON.stringify(envelope));
  const record = JSON.stringify({ path: home.vault, owner: OWNER });
  home.write(".config/com.quillbastion.desktop/recent-vault.json", record);
}

/** What the home's vault file holds now. */
export async function vaultOnDisk(home: Home): Promise<Vault> {
  const envelope = JSON.parse(readFileSync(home.vault, "utf8"));
  return (await openEnvelope(envelope, MASTER_PASSWORD, envelope.owner)).vault;
}
