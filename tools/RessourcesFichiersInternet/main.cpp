// RessourcesFichiersInternet <folder holding wwwroot> <RCDATA folder>: the
// build step that carries the web spaces' and the console's declared files
// into the program's resources, with their integrity digests
// (http/fichiersinternet/GenerateurRessourcesFichiersInternet.h). Quiet on
// success; a missing declaration or declared file fails the build with its
// name.
#include <iostream>

#include "http/fichiersinternet/GenerateurRessourcesFichiersInternet.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: RessourcesFichiersInternet <dossier de wwwroot> <dossier RCDATA>\n";
    return 2;
  }
  const Chaine source = DepuisUtf8(argv[1]);
  const Chaine ressources = DepuisUtf8(argv[2]);
  struct Declaration {
    const char16_t* Instance;
    const char16_t* Principale;
  };
  static constexpr Declaration kDeclarations[] = {
      {u"ServeurHttp", u"Espace\\Declaration\\main.xml"},
      {u"AdministrationServeurHTTP", u"AdministrationServeurHTTP\\Declaration\\main.xml"},
  };
  try {
    for (const Declaration& d : kDeclarations)
      GenerateurRessourcesFichiersInternet::Generer(source, d.Principale, d.Instance, ressources);
  } catch (const Exception& e) {
    std::cerr << VersUtf8(e.Message()) << "\n";
    return 1;
  }
  return 0;
}
