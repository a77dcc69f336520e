// The inputs of the editor. Each bears the name of the member that it fills.
import {
  type CardDetails,
  type Entry,
  type ItemType,
  MAX_LENGTH,
  type SshDetails,
} from "../vault/model";
import { type Content, flag, html, type Markup, textAreaContent } from "./html";
import { AUTH_LABELS } from "./items";
import { renderOptions } from "./options";

const DEFAULT_SSH_PORT = "22";

const TITLE_EXAMPLES: Record<ItemType, string> = {
  login: "e.g. Personal email",
  card: "e.g. Travel card",
  ssh: "e.g. Production server",
};

interface FieldOptions {
  secret?: boolean;
  required?: boolean;
  maxLength?: number;
  placeholder?: string;
}

export function renderCommonFields(type: ItemType, entry: Entry | undefined): Markup {
  const isLogin = type === "login";
  const title = renderField("title", isLogin ? "Login name" : "Item name", entry?.title, {
    required: true,
    placeholder: TITLE_EXAMPLES[type],
  });
  return renderFieldGrid(isLogin ? [title, ...renderLoginFields(entry)] : [title]);
}

export function renderTypeFields(type: ItemType, entry: Entry | undefined): Content {
  if (type === "card") return renderCardFields(entry?.card);
  return type === "ssh" && renderSshFields(entry);
}

function renderLoginFields(entry: Entry | undefined): Markup[] {
  return [
    renderField("username", "Username", entry?.username, { placeholder: "you@example.com" }),
    renderField("password", "Password", entry?.password, {
      secret: true,
      required: true,
      placeholder: "Enter a strong password",
    }),
    renderField("website", "Website", entry?.website, { placeholder: "https://example.com" }),
  ];
}

function renderCardFields(card: CardDetails | undefined): Markup {
  const field = (name: keyof CardDetails, label: string, options: FieldOptions = {}) =>
    renderField(name, label, card?.[name], { maxLength: MAX_LENGTH[name], ...options });
  return renderFieldGrid([
    field("holder", "Cardholder name"),
    field("brand", "Brand / issuer"),
    field("number", "Card number", { secret: true, required: true }),
    field("expiry", "Expiry (MM/YY)"),
    field("cvv", "Security code (CVV)", { secret: true }),
  ]);
}

function renderSshFields(entry: Entry | undefined): Markup {
  const ssh = entry?.ssh;
  const auth = ssh?.auth ?? "password";
  const port = ssh?.port || DEFAULT_SSH_PORT;
  const connection = [
    renderField("host", "Host / IP address", ssh?.host, {
      required: true,
      maxLength: MAX_LENGTH.host,
    }),
    renderField("port", "Port", port, { required: true, maxLength: MAX_LENGTH.port }),
    renderField("username", "Username", entry?.username, { required: true }),
  ];
  return html`
    ${renderFieldGrid(connection)}
    <label for="ssh-auth">Authentication</label>
    <select id="ssh-auth" name="auth">${renderOptions(AUTH_LABELS, auth)}</select>
    <div id="ssh-password-fields" ${flag("hidden", auth === "key")}>
      ${renderField("password", "SSH password", entry?.password, { secret: true })}
    </div>
    <div id="ssh-key-fields" ${flag("hidden", auth !== "key")}>${renderKeyFields(ssh)}</div>
  `;
}

function renderKeyFields(ssh: SshDetails | undefined): Markup {
  const passphrase = renderField("passphrase", "Key passphrase (if encrypted)", ssh?.passphrase, {
    secret: true,
    maxLength: MAX_LENGTH.passphrase,
  });
  return html`
    <label for="private-key-file">Import private key file</label>
    <input id="private-key-file" type="file">
    <p id="key-file-status" class="editor-hint">
      ${ssh?.keyFileName || "Choose an OpenSSH or PEM text key (maximum 64 KB)."}
    </p>
    <input id="key-file-name" type="hidden" name="keyFileName" value="${ssh?.keyFileName}">
    <button id="toggle-key-editor" class="quiet" type="button">Show / paste private key</button>
    <label class="sr-only" for="private-key">Private key</label>
    <textarea id="private-key" name="privateKey" hidden maxlength="${MAX_LENGTH.privateKey}"
      autocomplete="off" spellcheck="false">
      ${textAreaContent(ssh?.privateKey)}
    </textarea>
    ${passphrase}
    <p class="editor-hint">
      The key contents are encrypted inside this vault. The original file is unchanged. This app
      stores credentials; it does not connect to SSH servers.
    </p>
  `;
}

function renderFieldGrid(fields: Markup[]): Markup {
  return html`<div class="field-grid">${fields}</div>`;
}

function renderField(
  name: string,
  label: string,
  value: string | undefined,
  { secret = false, required = false, maxLength = MAX_LENGTH.text, placeholder }: FieldOptions,
): Markup {
  return html`
    <div class="field">
      <label for="field-${name}">${label}</label>
      <input id="field-${name}" name="${name}" type="${secret ? "password" : "text"}"
        value="${value}" maxlength="${maxLength}" autocomplete="off" spellcheck="false"
        ${placeholder && html`placeholder="${placeholder}"`} ${flag("required", required)}>
    </div>
  `;
}
