import type { IconNode } from "lucide";
import { html, type Markup } from "./html";
import { oncePerObject } from "./once";

const renderShapes = oncePerObject((icon: IconNode) => html`${icon.map(renderShape)}`);

export function iconHtml(icon: IconNode, extraClass = ""): Markup {
  return html`
    <svg xmlns="http://www.w3.org/2000/svg" class="icon ${extraClass}" width="20" height="20"
      viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.7"
      stroke-linecap="round" stroke-linejoin="round" aria-hidden="true">
      ${renderShapes(icon)}
    </svg>
  `;
}

function renderShape([tag, attributes]: IconNode[number]): Markup {
  const pairs = Object.entries(attributes).map(([name, value]) => html` ${name}="${value}"`);
  return html`<${tag}${pairs}></${tag}>`;
}
