import { readExportFile } from "../../import/export-file";
import { mergeImport } from "../../import/merge";
import { type ImportFormat, parseExport } from "../../import/parse-export";
import { byId, on, onSubmit, requireById } from "../dom";
import { runExclusive } from "../exclusive";
import { showNotice } from "../notice";
import { updateAndRender } from "../render";
import { saveVault } from "../save";
import { isStale, state, unlockedVault } from "../state";

const DATABASE_OR_ARCHIVE = /\.(kdbx|kdb|zip)$/i;

export function bindImportView(): void {
  onSubmit("#import-form", () => runExclusive(previewImport));
  on("#confirm-import", "click", () => runExclusive(confirmImport));
  on("#reset-import", "click", chooseAnotherFile);
  on("#cancel-import", "click", cancelImport);
}

async function previewImport(generation: number): Promise<void> {
  const file = chosenExport();
  const format = requireById<HTMLSelectElement>("import-format").value as ImportFormat;

  showNotice("Reading your export locally...");
  const text = await readExportFile(file);
  if (isStale(generation)) return;

  updateAndRender({ importPlan: mergeImport(unlockedVault(), parseExport(text, format)) });
  showNotice("Review the import. Nothing has been saved yet.");
}

function chosenExport(): File {
  const file = requireById<HTMLInputElement>("import-file").files?.[0];
  if (!file) throw new Error("Choose an export file first.");
  if (DATABASE_OR_ARCHIVE.test(file.name)) {
    throw new Error(
      "Choose a JSON, CSV, or XML export. Encrypted databases and ZIP archives are not supported.",
    );
  }
  return file;
}

async function confirmImport(generation: number): Promise<void> {
  const plan = state.importPlan;
  if (!plan?.added) return;

  await saveVault(plan.vault, generation);
  if (isStale(generation)) return;

  updateAndRender({
    importing: false,
    importPlan: null,
    scope: "all",
    query: "",
    page: 0,
    selected: null,
  });
  showNotice(
    `Imported ${plan.added} logins into your encrypted local vault. ` +
      `${plan.duplicates} exact duplicates skipped. ` +
      "Verify your entries before removing the temporary export.",
  );
}

function chooseAnotherFile(): void {
  if (state.busy) return;
  updateAndRender({ importPlan: null });
}

function cancelImport(): void {
  if (state.busy) return;
  updateAndRender({ importing: false, importPlan: null });
  byId("import-logins")?.focus();
}
