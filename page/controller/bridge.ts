// The page's only road to the host. Nothing but envelopes, handles and web addresses travels on it.
import { checkEnvelope, type Envelope } from "../vault/envelope";

declare global {
  interface Window {
    isDesktopShell?: boolean;
    desktopShell: { invoke(name: string, args: object): Promise<unknown> };
  }
}

/** A vault file that the host has selected. */
export interface VaultDescriptor {
  /** The handle by which the page names the file to the host. */
  id: string;
  name: string;
  path: string;
  owner: string;
  /** Null for a new vault, whose file does not exist yet. */
  envelope: Envelope | null;
}

export const inShell = window.isDesktopShell === true;

/** Runs one host command. A refusal is thrown with the host's own message. */
export async function callBackend(command: string, args: object = {}): Promise<unknown> {
  try {
    return await window.desktopShell.invoke(command, args);
  } catch (reason) {
    throw new Error(
      typeof reason === "string" ? reason : "Desktop operation failed. Please try again.",
    );
  }
}

/** Shows the file dialog; null when the user cancels it. */
export async function fileChoose(create: boolean): Promise<VaultDescriptor | null> {
  return checkDescriptor(await callBackend("file_choose", { create }));
}

/** The vault that was open last; null when there is none. */
export async function fileRestore(): Promise<VaultDescriptor | null> {
  return checkDescriptor(await callBackend("file_restore"));
}

export async function fileRead(id: string): Promise<Envelope> {
  return checkEnvelope(await callBackend("file_read", { id }));
}

/** Writes the envelope, provided that the file still holds `previous` (null: does not exist). */
export async function fileSave(
  id: string,
  envelope: Envelope,
  previous: Envelope | null,
): Promise<void> {
  await callBackend("file_save", { id, envelope, previous });
}

export async function fileRemember(id: string): Promise<void> {
  await callBackend("file_remember", { id });
}

function checkDescriptor(answer: unknown): VaultDescriptor | null {
  const descriptor = answer as VaultDescriptor | null;
  if (descriptor?.envelope) checkEnvelope(descriptor.envelope);
  return descriptor;
}
