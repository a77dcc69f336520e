import { byId, on } from "../dom";
import { updateAndRender } from "../render";
import { state } from "../state";
import { bindBulkActions } from "./bulk-actions";
import { bindDetails } from "./details";
import { bindEditor } from "./editor";
import { bindFolders } from "./folders";
import { bindList } from "./list";
import { bindSearch } from "./search";

export function bindVaultView(): void {
  on("[data-scope]", "click", (link) => showCollection(link.dataset.scope ?? "all"));
  on("#add, #empty-add", "click", startNewItem);
  on("#import-logins", "click", startImport);
  bindFolders();
  bindSearch();
  bindList();
  bindBulkActions();
  bindItemPane();
}

function bindItemPane(): void {
  if (state.editing) bindEditor();
  else bindDetails();
}

function showCollection(scope: string): void {
  if (state.busy) return;
  updateAndRender({
    scope,
    query: "",
    page: 0,
    checked: new Set(),
    selected: null,
    editing: false,
  });
}

function startNewItem(): void {
  if (state.busy) return;
  updateAndRender({ editing: true, newType: undefined, selected: null, checked: new Set() });
  byId("field-title")?.focus();
}

function startImport(): void {
  if (state.busy || state.editing) return;
  updateAndRender({ importing: true, importPlan: null, selected: null, checked: new Set() });
  byId("import-format")?.focus();
}
