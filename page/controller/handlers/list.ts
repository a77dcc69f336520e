import type { SortOrder } from "../../vault/collections";
import { findAll, on } from "../dom";
import { render, updateAndRender } from "../render";
import { scrollIntoViewOnNarrow } from "../scroll";
import { state } from "../state";

const ROW_CHECKBOXES = "[data-check]";

export function bindList(): void {
  on("[data-id]", "click", (row) => showEntry(row.dataset.id ?? null));
  on(ROW_CHECKBOXES, "change", (box: HTMLInputElement) => tickRows([box], box.checked));
  on("#select-page", "change", (box: HTMLInputElement) => {
    tickRows(findAll(ROW_CHECKBOXES), box.checked);
  });
  on("#clear-selection", "click", () => updateAndRender({ checked: new Set() }));
  on("#sort", "change", (select: HTMLSelectElement) => {
    updateAndRender({ sort: select.value as SortOrder, page: 0 });
  });
  on("#page-prev", "click", () => updateAndRender({ page: Math.max(0, state.page - 1) }));
  on("#page-next", "click", () => updateAndRender({ page: state.page + 1 }));
}

function showEntry(id: string | null): void {
  if (state.busy) return;
  updateAndRender({ selected: id, editing: false });
  scrollIntoViewOnNarrow(".detail");
}

function tickRows(boxes: HTMLElement[], isTicked: boolean): void {
  if (state.busy) return;
  for (const id of boxes.flatMap((box) => box.dataset.check ?? [])) {
    if (isTicked) state.checked.add(id);
    else state.checked.delete(id);
  }
  render();
}
