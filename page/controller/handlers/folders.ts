import { folderOfScope } from "../../vault/collections";
import { type Folder, foldersOf } from "../../vault/model";
import { addFolder, removeFolder, renameFolder } from "../../vault/operations";
import { on, onSubmit, requireById } from "../dom";
import { runExclusive } from "../exclusive";
import { formReader } from "../form-reader";
import { updateAndRender } from "../render";
import { saveChange, saveVault } from "../save";
import { isStale, state, unlockedVault } from "../state";

export function bindFolders(): void {
  // The form unfolds at the foot of the sidebar, often past its edge.
  on(".folder-create", "toggle", (section) => section.scrollIntoView({ block: "nearest" }));
  onSubmit("#folder-form", () => {
    const name = requireById<HTMLInputElement>("folder-name").value;
    saveChange((vault) => addFolder(vault, validateFolderName(name, foldersOf(vault))));
  });

  const viewedFolder = folderOfScope(unlockedVault(), state.scope);
  if (viewedFolder) bindFolderSettings(viewedFolder);
}

function bindFolderSettings(folder: Folder): void {
  const readForm = formReader(requireById("rename-folder"), { name: folder.name });
  onSubmit("#rename-folder", () => saveFolderName(folder.id, readForm().name ?? ""));
  on("#remove-folder", "click", () => removeViewedFolder(folder.id));
}

function saveFolderName(id: string, name: string): Promise<void> {
  return saveChange((vault) => {
    const otherFolders = foldersOf(vault).filter((folder) => folder.id !== id);
    return renameFolder(vault, id, validateFolderName(name, otherFolders));
  });
}

function removeViewedFolder(id: string): Promise<void> {
  return runExclusive(async (generation) => {
    await saveVault(removeFolder(unlockedVault(), id), generation);
    if (!isStale(generation)) updateAndRender({ scope: "unfiled", selected: null });
  });
}

/** The trimmed name, provided that none of the other folders has it in any letter case. */
function validateFolderName(typed: string, otherFolders: Folder[]): string {
  const name = typed.trim();
  if (!name) throw new Error("Enter a folder name.");

  const lowerName = name.toLocaleLowerCase();
  if (otherFolders.some((folder) => folder.name.toLocaleLowerCase() === lowerName)) {
    throw new Error("A folder with that name already exists.");
  }
  return name;
}
