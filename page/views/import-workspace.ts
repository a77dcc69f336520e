import { ArrowRight, Upload } from "lucide";
import { type ImportPlan, PREVIEW_ROWS } from "../import/merge";
import type { ImportFormat } from "../import/parse-export";
import { flag, html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { renderOptions } from "./options";
import type { ViewState } from "./view-state";

const FORMAT_LABELS: Record<ImportFormat, string> = {
  "bitwarden-json": "Bitwarden - JSON (unencrypted, recommended)",
  "bitwarden-csv": "Bitwarden - CSV",
  "keepass-xml": "KeePass 2 - XML (recommended)",
  "keepass-csv": "KeePass / KeePassXC - CSV",
};

const CANCEL_BUTTON = html`<button id="cancel-import" class="quiet" type="button">Cancel</button>`;

export function renderImport({ profile, importPlan }: ViewState): Markup {
  const vaultName = profile?.email ?? "your vault";
  return html`
    <section class="import-workspace">
      <div class="import-heading">
        <span class="form-icon">${iconHtml(Upload)}</span>
        <div>
          <span class="eyebrow">BRING YOUR LOGINS WITH YOU</span>
          <h1>Import into your vault</h1>
          <p>Add logins to ${vaultName}. Existing entries are never overwritten.</p>
        </div>
      </div>
      <div class="import-card">${importPlan ? renderReview(importPlan) : renderChoice()}</div>
    </section>
  `;
}

function renderChoice(): Markup {
  return html`
    <h2>1. Choose an export</h2>
    <form id="import-form">
      <label for="import-format">Export format</label>
      <select id="import-format">${renderOptions(FORMAT_LABELS, "bitwarden-json")}</select>
      <label for="import-file">Export file</label>
      <input id="import-file" type="file" accept=".json,.csv,.xml" required>
      <p class="import-hint">Maximum 10 MB. Files are processed locally and are never uploaded.</p>
      ${renderExportHelp()}
      <p class="import-caution">
        Export files contain readable passwords. Keep them private, then remove the temporary
        export after verifying your import. Keep your original vault as a backup.
      </p>
      <div class="actions">
        <button id="preview-import" class="primary compact" type="submit">
          Preview import${iconHtml(ArrowRight)}
        </button>
        ${CANCEL_BUTTON}
      </div>
    </form>
  `;
}

function renderExportHelp(): Markup {
  return html`
    <details class="import-help">
      <summary>How to export from Bitwarden or KeePass</summary>
      <p>
        <strong>Bitwarden:</strong> Use Export vault and choose JSON (unencrypted) or CSV. JSON
        preserves more fields.
      </p>
      <p>
        <strong>KeePass:</strong> Open the database, choose File &gt; Export, and select KeePass
        XML (2.x) or CSV. Group paths become folders.
      </p>
      <p>
        Encrypted Bitwarden JSON, .kdbx, .kdb, ZIP files, attachments, and passkeys are not
        supported. Only login entries are imported. TOTP/custom fields, when available, are stored
        in encrypted notes rather than used as active features.
      </p>
    </details>
  `;
}

function renderReview(plan: ImportPlan): Markup {
  return html`
    <h2>2. Review your import</h2>
    <div class="import-counts">
      ${renderCount(plan.added, "Logins to add")}
      ${renderCount(plan.foldersAdded, "New folders")}
      ${renderCount(plan.duplicates, "Exact duplicates skipped")}
      ${renderCount(plan.skipped, "Unsupported items skipped")}
    </div>
    ${plan.warnings.length > 0 && renderWarnings(plan.warnings)}
    <p class="import-hint">
      Same-name logins with different details are kept as separate entries.
      ${plan.added > PREVIEW_ROWS && ` Showing the first ${PREVIEW_ROWS} logins.`}
    </p>
    ${renderPreview(plan)}
    <p class="import-hint">
      Passwords are hidden in this preview. Imported data is encrypted with your current vault's
      master password.
    </p>
    <div class="actions">
      <button id="confirm-import" class="primary compact" ${flag("disabled", plan.added === 0)}>
        Import ${plan.added} logins
      </button>
      <button id="reset-import" class="quiet">Choose another file</button>
      ${CANCEL_BUTTON}
    </div>
  `;
}

function renderCount(count: number, label: string): Markup {
  return html`<div><strong>${count}</strong><span>${label}</span></div>`;
}

function renderWarnings(warnings: string[]): Markup {
  return html`
    <div class="import-caution">
      <strong>Review before importing</strong>
      <ul>${warnings.map((warning) => html`<li>${warning}</li>`)}</ul>
    </div>
  `;
}

function renderPreview({ preview }: ImportPlan): Markup {
  const rows = preview.map(
    ({ title, folder }) => html`<tr><td>${title}</td><td>${folder}</td></tr>`,
  );
  return html`
    <div class="import-preview" role="group" aria-label="Import preview" tabindex="0">
      <table>
        <thead><tr><th scope="col">Login name</th><th scope="col">Folder</th></tr></thead>
        <tbody>${rows}</tbody>
      </table>
    </div>
  `;
}
