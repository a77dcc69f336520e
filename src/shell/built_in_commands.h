#pragma once

#include "shell/app.h"
#include "shell/call.h"

namespace quill {

/// Whether the name belongs to the shell, and so never reaches the application's handler.
bool is_built_in(const Call& call);

/// Answers one of the shell's own commands, if the application's permission list grants it.
Answer run_built_in(App& app, const Call& call);

Answer command_not_found(const Call& call);

}  // namespace quill
