// The three screens without an open vault: start, create and unlock.
import {
  ArrowLeft,
  ArrowRight,
  Eye,
  Folder,
  FolderOpen,
  LockKeyhole,
  Plus,
  ShieldCheck,
} from "lucide";
import { MAX_MASTER_PASSWORD_LENGTH, MIN_MASTER_PASSWORD_LENGTH } from "../vault/crypto";
import { renderLogo } from "./brand";
import { html, type Markup } from "./html";
import { iconHtml } from "./icons";
import type { ViewState } from "./view-state";

const SCREENS = {
  start: {
    heading: "Your passwords. Your vault.",
    intro: "Open an existing vault or create your first encrypted vault.",
  },
  create: {
    heading: "Protect your new vault",
    intro: "Create one strong password to protect all your logins.",
    placeholder: "At least 16 characters",
    autocomplete: "new-password",
    help: "Use at least 16 characters. Several unrelated words make a strong passphrase.",
    submit: "Create vault",
  },
  unlock: {
    heading: "Your vault is locked",
    intro: "Enter your master password to access your saved logins.",
    placeholder: "Enter your master password",
    autocomplete: "current-password",
    help: "Use the password you created for this vault.",
    submit: "Unlock vault",
  },
};

type PasswordMode = "create" | "unlock";

const SIGNIN_NOTICE = html`<div id="signin-notice" role="status" aria-live="polite"></div>`;

export function renderUnlockScreen({ profile, fileId, vaultPath }: ViewState): Markup {
  const mode = fileId === null ? "create" : "unlock";
  const isChosen = profile !== null;
  const { heading, intro } = SCREENS[isChosen ? mode : "start"];
  return html`
    <main class="local-auth">
      <header class="auth-brandbar">
        <div class="brand">${renderLogo()}</div>
        <span class="offline-badge">${iconHtml(ShieldCheck)} Local &amp; private</span>
      </header>
      <div id="notice" hidden></div>
      <div class="unlock-stage">
        <section class="unlock-panel" aria-labelledby="unlock-heading">
          <div class="unlock-symbol">${iconHtml(isChosen ? LockKeyhole : FolderOpen)}</div>
          <h1 id="unlock-heading">${heading}</h1>
          <p class="unlock-intro">${intro}</p>
          ${isChosen && renderChosenVault(profile.email)}
          <div class="unlock-card">${isChosen ? renderPasswordForm(mode) : renderChoices()}</div>
          ${isChosen && renderLocation(vaultPath)}
          <p class="unlock-security">
            ${iconHtml(ShieldCheck)} Encrypted on this computer. No account required.
          </p>
        </section>
      </div>
      <footer class="auth-bottom">Your master password stays on this device.</footer>
    </main>
  `;
}

function renderChoices(): Markup {
  return html`
    <div class="local-options">
      <button id="open-local" class="primary" type="button">
        ${iconHtml(FolderOpen)} Open vault${iconHtml(ArrowRight)}
      </button>
      <p>Choose your existing .qbvault file.</p>
      <button id="create-local" class="quiet" type="button">
        ${iconHtml(Plus)} Create new vault
      </button>
    </div>
    ${SIGNIN_NOTICE}
  `;
}

function renderChosenVault(fileName: string): Markup {
  return html`
    <div class="chosen-vault">
      ${iconHtml(Folder)}
      <div><span>SELECTED VAULT</span><strong>${fileName}</strong></div>
    </div>
  `;
}

function renderPasswordForm(mode: PasswordMode): Markup {
  return html`
    <form id="unlock-form">
      ${renderPasswordField("master", "Master password", mode)}
      ${mode === "create" && renderPasswordField("confirm", "Confirm master password", mode)}
      <p id="password-help" class="unlock-help">${SCREENS[mode].help}</p>
      <p id="caps-warning" class="caps-warning" hidden>Caps Lock is on.</p>
      ${SIGNIN_NOTICE}
      <button id="unlock-submit" class="primary" type="submit">
        ${SCREENS[mode].submit}${iconHtml(ArrowRight)}
      </button>
    </form>
    <button id="back-to-vaults" class="quiet unlock-back" type="button">
      ${iconHtml(ArrowLeft)} Back to vaults
    </button>
    ${mode === "create" ? renderRecoveryNote() : renderUnlockSupport()}
  `;
}

function renderPasswordField(id: "master" | "confirm", label: string, mode: PasswordMode): Markup {
  const { placeholder, autocomplete } = SCREENS[mode];
  return html`
    <label for="${id}">${label}</label>
    <div class="master-field">
      <input id="${id}" type="password" placeholder="${placeholder}" autocomplete="${autocomplete}"
        maxlength="${MAX_MASTER_PASSWORD_LENGTH}"
        ${mode === "create" && html`minlength="${MIN_MASTER_PASSWORD_LENGTH}"`}
        required spellcheck="false" autocapitalize="off"
        aria-describedby="password-help caps-warning signin-notice">
      <button class="password-visibility" type="button" data-toggle-password="${id}"
        aria-pressed="false"
        aria-label="Show ${id === "master" ? "master" : "confirmation"} password">
        ${iconHtml(Eye)}
      </button>
    </div>
  `;
}

function renderRecoveryNote(): Markup {
  return html`
    <p class="recovery-note">Keep this password safe. It cannot be reset if you forget it.</p>
  `;
}

function renderUnlockSupport(): Markup {
  return html`
    <details class="unlock-support">
      <summary>Need help unlocking?</summary>
      <p>
        Check the selected vault and Caps Lock. Your master password cannot be reset. If this is
        the wrong file, choose Back to vaults to open another vault.
      </p>
    </details>
  `;
}

function renderLocation(path: string | undefined): Markup {
  return html`
    <details class="vault-location">
      <summary>Vault file location</summary>
      <p>${path}</p>
    </details>
  `;
}
