// The rows of the detail pane, for each type of entry.
import { Copy, Eye } from "lucide";
import type { CardDetails, Entry, SshDetails } from "../vault/model";
import { secretValue } from "../vault/secrets";
import { normalizeWebsiteUrl } from "../vault/website";
import { type Content, flag, html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { AUTH_LABELS } from "./items";

/** Stands for a secret of any length, so that it does not give the length away. */
export const SECRET_MASK = "••••••••";

export function renderLoginDetails({ username, password, website }: Entry): Markup {
  return html`
    ${renderUsernameRow(username)}
    <label>Password</label>
    <div class="password-row">
      <input id="entry-password" type="password" readonly value="${password}"
        aria-label="Saved password">
      <button id="reveal" class="quiet">${iconHtml(Eye)} Show</button>
      <button id="copy" class="quiet">${iconHtml(Copy)} Copy</button>
    </div>
    <label>Website</label>
    <div class="value">${renderWebsite(website)}</div>
  `;
}

export function renderSecretDetails(entry: Entry): Markup {
  const { card, ssh } = entry;
  return html`${card && renderCardRows(entry, card)}${ssh && renderSshRows(entry, ssh)}`;
}

function renderWebsite(website: string): Content {
  if (!normalizeWebsiteUrl(website)) return website || "No website added.";
  return html`
    <button id="open-website" class="website-link" type="button"
      title="Open in your default browser">
      ${website}<span aria-hidden="true"> &#8599;</span>
    </button>
  `;
}

function renderCardRows(entry: Entry, card: CardDetails): Markup[] {
  return [
    renderPlainRow("Cardholder", card.holder),
    renderPlainRow("Brand / issuer", card.brand),
    renderSecretRow("Card number", entry, "number"),
    renderPlainRow("Expiry", card.expiry),
    renderSecretRow("Security code", entry, "cvv"),
  ];
}

function renderSshRows(entry: Entry, ssh: SshDetails): Markup[] {
  const connection = [
    renderPlainRow("Host", ssh.host),
    renderPlainRow("Port", ssh.port),
    renderUsernameRow(entry.username, "Username"),
    renderPlainRow("Authentication", AUTH_LABELS[ssh.auth]),
  ];
  if (ssh.auth === "password") {
    return [...connection, renderSecretRow("SSH password", entry, "password")];
  }
  return [
    ...connection,
    renderPlainRow("Key filename", ssh.keyFileName),
    renderSecretRow("Private key", entry, "privateKey"),
    renderSecretRow("Key passphrase", entry, "passphrase"),
  ];
}

function renderUsernameRow(value: string, label = "Username / email"): Markup {
  const copyButton = html`
    <button id="copy-username" class="quiet" type="button" aria-label="Copy username or email">
      Copy
    </button>
  `;
  return html`
    <label>${label}</label>
    <div class="username-row">
      <div class="value">${value || "Not set"}</div>
      ${value !== "" && copyButton}
    </div>
  `;
}

function renderPlainRow(label: string, value: string): Markup {
  return html`<label>${label}</label><div class="value">${value || "—"}</div>`;
}

/** The secret itself stays out of the document until the user reveals it. */
function renderSecretRow(label: string, entry: Entry, name: string): Markup {
  const noun = label.toLowerCase();
  const isEmpty = secretValue(entry, name) === "";
  return html`
    <label>${label}</label>
    <div class="secret-field">
      <pre id="secret-${name}" class="value secret-value" data-secret="${name}">${SECRET_MASK}</pre>
      <div class="secret-actions">
        <button class="quiet" data-reveal-secret="${name}" aria-pressed="false">
          Show ${noun}
        </button>
        <button class="quiet" data-copy-secret="${name}" ${flag("disabled", isEmpty)}>
          Copy ${noun}
        </button>
      </div>
    </div>
  `;
}
