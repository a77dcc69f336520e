import { chooseLocalVault } from "../choose-vault";
import { on, onSubmit } from "../dom";
import { backToVaults, lockVault } from "../lock";
import { bindPasswordFields } from "../password-fields";
import { submitMasterPassword } from "../unlock";

/** Binds the vault's frame and the start, create and unlock screens. */
export function bindShell(): void {
  on("#signout", "click", () => lockVault(true));
  on("#lock", "click", () => lockVault());
  on("#create-local", "click", () => chooseLocalVault(true));
  on("#open-local", "click", () => chooseLocalVault(false));
  on("#choose-storage, #back-to-vaults", "click", backToVaults);
  onSubmit("#unlock-form", submitMasterPassword);
  bindPasswordFields();
}
