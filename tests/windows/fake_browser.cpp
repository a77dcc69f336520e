// Stands in for the default browser: writes its arguments, one to a line, to "opened".

#include <fstream>
#include <span>

int main(int count, char** values) {
  std::ofstream opened("opened", std::ios::binary);
  for (const char* argument : std::span(values, count).subspan(1)) opened << argument << '\n';
}
