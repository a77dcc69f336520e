import type { ParsedExport } from "../../../page/import/builder";
import { folderNameOf } from "../../../page/vault/model";

/** The imported logins with their folder's name in place of the random ids. */
export function loginsOf({ vault }: ParsedExport) {
  return vault.entries.map((entry) => {
    const { id: _id, folderId: _folderId, ...members } = entry;
    return { ...members, folder: folderNameOf(vault, entry) };
  });
}
