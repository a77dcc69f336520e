import { FingerprintPattern, LockKeyhole, LogOut, ShieldCheck } from "lucide";
import { renderLogo } from "./brand";
import { renderCollections } from "./collections";
import { html, type Markup } from "./html";
import { iconHtml } from "./icons";
import { renderImport } from "./import-workspace";
import { initialOf } from "./items";
import { renderUnlockScreen } from "./unlock-screen";
import { renderVaultView } from "./vault-view";
import type { UnlockedViewState, ViewState } from "./view-state";

/** The whole page: the frame of the open vault, or one of the screens that lead to it. */
export function renderShell(view: ViewState): Markup {
  const { vault } = view;
  return vault ? renderVaultFrame({ ...view, vault }) : renderUnlockScreen(view);
}

function renderVaultFrame(view: UnlockedViewState): Markup {
  return html`
    ${renderSidebar(view)}
    <main class="vault-screen">
      ${renderHeader(view.profile?.email ?? "")}
      <div class="sync-strip"><span id="sync-status" role="status">${view.syncStatus}</span></div>
      <div id="notice" role="status" aria-live="polite"></div>
      ${view.importing ? renderImport(view) : renderVaultView(view)}
      <footer>
        <span>${iconHtml(ShieldCheck)} Local-only vault. No cloud connection.</span>
        <span>Made for your peace of mind <span class="footer-dot"></span></span>
      </footer>
    </main>
  `;
}

function renderSidebar(view: UnlockedViewState): Markup {
  return html`
    <aside>
      <a class="brand" href="#" aria-label="Quillbastion Password Manager home">${renderLogo()}</a>
      ${renderCollections(view)}
      <div class="sidebar-bottom">
        <div class="privacy-mark">${iconHtml(FingerprintPattern)}</div>
        <strong>Privacy is personal.</strong>
        <p>Your passwords belong<br>to you. Let's keep it that way.</p>
        <span class="side-status"><span class="dot"></span> Encrypted on your device</span>
      </div>
    </aside>
  `;
}

function renderHeader(fileName: string): Markup {
  return html`
    <header>
      <div class="breadcrumb">Personal workspace <span>/</span><strong>My vault</strong></div>
      <div class="account">
        <button id="choose-storage" class="quiet" type="button">Vaults</button>
        <span class="avatar">${initialOf(fileName)}</span>
        <span class="account-email">${fileName}</span>
        <button id="signout" class="icon-button" aria-label="Close vault" title="Close vault">
          ${iconHtml(LogOut)}
        </button>
        <button id="lock" class="quiet">${iconHtml(LockKeyhole)} Lock vault</button>
      </div>
    </header>
  `;
}
