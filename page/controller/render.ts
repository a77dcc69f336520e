// Nothing is updated in place: after each change the whole page is drawn again from the state.
import { filterEntries, lastPageOf } from "../vault/collections";
import type { Entry } from "../vault/model";
import { renderShell } from "../views/shell";
import type { ViewState } from "../views/view-state";
import { syncDisabledState } from "./disabled-state";
import { appRoot, byId } from "./dom";
import { rememberFocus } from "./focus";
import { rememberScroll } from "./scroll";
import { type PageState, state, updateState } from "./state";

/** Binds the handlers of what was just drawn. They are handed in because they call `render`. */
interface Binders {
  bindShell(): void;
  bindVaultView(): void;
  bindImportView(): void;
}

let binders: Binders;

export function setBinders(screenBinders: Binders): void {
  binders = screenBinders;
}

export function render(): void {
  const restoreScroll = rememberScroll(panesThatKeepTheirScroll());
  const restoreFocus = rememberFocus();

  draw(viewState(settleList()));
  bindScreen();
  syncDisabledState();

  restoreScroll();
  // While an operation runs the controls are disabled; it brings the focus back when it ends.
  if (!state.busy) restoreFocus();
}

export function updateAndRender(changes: Partial<PageState>): void {
  updateState(changes);
  render();
}

/** The sidebar always stays where it was; a different list is shown from its top. */
function panesThatKeepTheirScroll(): string[] {
  const listKey = JSON.stringify([state.scope, state.query, state.sort, state.page]);
  const isSameList = listKey === state.lastListKey;
  state.lastListKey = listKey;
  return isSameList ? [".collections", "#entry-list", ".vault-screen"] : [".collections"];
}

/** Works out the list, and keeps the page and the selection within it. */
function settleList(): Entry[] {
  const { vault, scope, query, sort } = state;
  const listed = vault ? filterEntries(vault, scope, query, sort) : [];
  state.lastListLength = listed.length;
  state.page = Math.min(state.page, lastPageOf(listed.length));
  if (!listed.some((entry) => entry.id === state.selected)) state.selected = null;
  return listed;
}

function viewState(listed: Entry[]): ViewState {
  const { vaultKey: _, ...visible } = state;
  const vaultPath = state.chosenVault?.path;
  const syncStatus = state.localOnly ? `Local-only · ${vaultPath ?? ""}` : undefined;
  return { ...visible, listed, vaultPath, syncStatus };
}

/** Only what is new may play its entrance, or the page would flicker at every keystroke. */
function draw(view: ViewState): void {
  const headingText = (tag: string) => appRoot.querySelector(tag)?.textContent;
  const screenHeading = headingText("h1");
  const paneHeading = headingText("h2");

  appRoot.innerHTML = renderShell(view).toString();

  appRoot.classList.toggle("new-screen", headingText("h1") !== screenHeading);
  appRoot.classList.toggle("new-pane", headingText("h2") !== paneHeading);
}

function bindScreen(): void {
  binders.bindShell();
  if (!state.vault) byId("master")?.focus();
  else if (state.importing) binders.bindImportView();
  else binders.bindVaultView();
}
