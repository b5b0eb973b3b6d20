#include "platform/ArgumentsProcessus.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::optional<std::vector<Chaine>>& Arguments() {
  static std::optional<std::vector<Chaine>> arguments;
  return arguments;
}

std::vector<Chaine> LireLigneDeCommandeSysteme() {
  std::ifstream fichier("/proc/self/cmdline", std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  std::vector<Chaine> resultat;
  size_t debut = 0;
  while (debut < octets.size()) {
    size_t fin = octets.find('\0', debut);
    if (fin == std::string::npos) fin = octets.size();
    resultat.push_back(DepuisUtf8(octets.substr(debut, fin - debut)));
    debut = fin + 1;
  }
  return resultat;
}

}  // namespace

const std::vector<Chaine>& ArgumentsProcessus() {
  if (!Arguments()) Arguments() = LireLigneDeCommandeSysteme();
  return *Arguments();
}

void DefinirArgumentsProcessus(std::vector<Chaine> AArguments) { Arguments() = std::move(AArguments); }

void DefinirArgumentsProcessus(int argc, char** argv) {
  std::vector<Chaine> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(DepuisUtf8(argv[i]));
  DefinirArgumentsProcessus(std::move(arguments));
}
