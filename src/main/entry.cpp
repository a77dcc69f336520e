/*
 * Runs the host and turns an escaping standard exception into a fatal stop.
 */
#include <exception>

#include "main/host_main.h"
#include "shell/fatal_stop.h"

int main() {
  try {
    quill::host_main();
  } catch (const std::exception& error) {
    quill::fatal_stop(error.what());
  }
}
