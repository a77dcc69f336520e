import { inShell } from "./controller/bridge";
import { reopenLastVault } from "./controller/choose-vault";
import { bindImportView } from "./controller/handlers/import-view";
import { bindShell } from "./controller/handlers/shell";
import { bindVaultView } from "./controller/handlers/vault-view";
import { installIdleLock } from "./controller/idle-lock";
import { render, setBinders } from "./controller/render";
import { blockBrowserShortcuts } from "./controller/shortcuts";

blockBrowserShortcuts();
installIdleLock();
setBinders({ bindShell, bindVaultView, bindImportView });
render();
if (inShell) reopenLastVault();
