import { ArrowRight, Copy, RefreshCw, ShieldCheck } from "lucide";
import {
  type Entry,
  ITEM_TYPES,
  type ItemType,
  itemType,
  MAX_LENGTH,
  type Vault,
} from "../vault/model";
import { renderCommonFields, renderTypeFields } from "./editor-fields";
import { flag, html, type Markup, textAreaContent } from "./html";
import { iconHtml } from "./icons";
import { TYPE_ICONS, TYPE_LABELS } from "./items";
import { renderFolderOptions, renderOptions } from "./options";

/**
 * The form for an entry, or for a new item when there is none. A new item starts in the viewed
 * folder, with the type that `typeScope` names.
 */
export function renderEditor(
  entry: Entry | undefined,
  vault: Vault,
  viewedFolderId: string | undefined,
  typeScope: string,
): Markup {
  const type = entry ? itemType(entry) : typeOfScope(typeScope);
  return html`
    ${renderEditorHeading(type, entry === undefined)}
    <form id="entry-form">
      <div class="editor-body">
        <label for="item-type">Item type</label>
        <select id="item-type" name="type" ${flag("disabled", entry !== undefined)}>
          ${renderOptions(TYPE_LABELS, type)}
        </select>
        <label for="entry-folder">Folder</label>
        <select id="entry-folder" name="folderId">
          ${renderFolderOptions(vault, entry ? entry.folderId : viewedFolderId)}
        </select>
        ${renderCommonFields(type, entry)}
        ${renderTypeFields(type, entry)}
        ${type === "login" && renderPasswordTools()}
        <label for="notes">Notes <span class="optional">Optional</span></label>
        <textarea id="notes" name="notes" maxlength="${MAX_LENGTH.text}"
          placeholder="Anything else you want to keep safe">
          ${textAreaContent(entry?.notes)}
        </textarea>
        <div class="editor-hint">
          ${iconHtml(ShieldCheck)} Saved encrypted to your chosen file. No cloud upload.
        </div>
      </div>
      <div class="actions">
        <button id="save-login" class="primary compact" type="submit">
          Save ${type === "login" ? "login" : "item"}${iconHtml(ArrowRight)}
        </button>
        <button id="cancel" class="quiet" type="button">Cancel</button>
      </div>
    </form>
  `;
}

function typeOfScope(scope: string): ItemType {
  return ITEM_TYPES.find((type) => scope === `type:${type}`) ?? "login";
}

function renderEditorHeading(type: ItemType, isNew: boolean): Markup {
  return html`
    <div class="editor-heading">
      <span class="form-icon">${iconHtml(TYPE_ICONS[type])}</span>
      <div>
        <span class="eyebrow">${isNew ? "NEW" : "EDIT YOUR"} ${type.toUpperCase()}</span>
        <h2>${isNew ? "One less to remember." : "Keep it up to date."}</h2>
      </div>
    </div>
  `;
}

function renderPasswordTools(): Markup {
  return html`
    <div class="password-tools">
      <button id="generate" class="quiet generate" type="button">
        ${iconHtml(RefreshCw)} Generate strong password
      </button>
      <button id="copy-generated" class="quiet" type="button">
        ${iconHtml(Copy)} Copy password
      </button>
    </div>
  `;
}
