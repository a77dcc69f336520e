import { ShieldCheck } from "lucide";
import { html, type Markup } from "./html";
import { iconHtml } from "./icons";

export function renderLogo(): Markup {
  return html`
    <span class="brand-mark">${iconHtml(ShieldCheck)}</span>
    <span>Quill<span class="brand-light">bastion</span><small>PASSWORD MANAGER</small></span>
  `;
}
