#pragma once
// A browser application's declaration written in a test's folder and read
// from disk: the main declaration of the spaces of the program under
// wwwroot/<ADossier>/, with, when asked, one script declared for some of
// them (the application installed there) and present beside it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "platform/Conversions.h"

inline std::unique_ptr<TDeclarationFichiersHttp> DeclarationApplicationEssai(
    const std::filesystem::path& ARacine, const std::string& ADossier, std::initializer_list<const char*> AEspacesAvecScript) {
  namespace fs = std::filesystem;
  const fs::path dossier = ARacine / "wwwroot" / ADossier;
  fs::create_directories(dossier);
  std::ofstream principal(dossier / "main.xml", std::ios::binary);
  principal << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<declarations><chemin>wwwroot</chemin>"
               "<espace valeur=\"0\">Commun</espace><espace valeur=\"1\">Professeur</espace>"
               "<espace valeur=\"2\">Parent</espace><espace valeur=\"3\">Eleve</espace>"
               "<espace valeur=\"6\">MobileEleve</espace><espace valeur=\"12\">AdministrationServeurHttp</espace>";
  if (AEspacesAvecScript.size() != 0) {
    principal << "<declaration>" << ADossier << "\\fichiers.xml</declaration>";
    std::ofstream fichiers(dossier / "fichiers.xml", std::ios::binary);
    fichiers << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fichiers><fichier commande=\"numeroter\"><nom>"
             << ADossier << "\\application.js</nom>";
    for (const char* espace : AEspacesAvecScript) fichiers << "<espace>" << espace << "</espace>";
    fichiers << "</fichier></fichiers>\n";
    std::ofstream(dossier / "application.js", std::ios::binary) << "function Start() {}\n";
  }
  principal << "</declarations>\n";
  principal.close();
  return std::make_unique<TDeclarationFichiersHttp>(DepuisUtf8(ADossier + "\\main.xml"),
                                                    DepuisUtf8(ARacine.string() + "/"), u"");
}
