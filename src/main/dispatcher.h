#pragma once

#include "shell/app.h"
#include "shell/call.h"

namespace quill {

/// The host's one entry for named commands; the shell's `CommandHandler`.
bool dispatch_command(App& app, Call& call);

}  // namespace quill
