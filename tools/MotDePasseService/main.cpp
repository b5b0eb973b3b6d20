// MotDePasseService [--fichier <parametres.xcfg> | --dossier <dossier du programme>]
//                   [--adresse <IPv4>] [--port <port>]
//
// Writes the password of the reserved account into the web publication
// server's service parameters (the group PARAMETRESSERVICENT of its
// parameter file), scrambled as the program reads it back, and optionally
// the main server's address and port the service connects to. The password
// is the first line of the standard input: never an argument, which any
// user of the machine could read in the process list. The file is the
// program's own ("ServeurPublicationWeb.xcfg" in the program's folder:
// --dossier, else $MK_DOSSIER_PROGRAMME) or the one given by --fichier; it
// is saved readable by its owner only.
//
// A password the field cannot keep whole (more than 12 characters once
// upper-cased, a NUL) is refused, never cut.
//
// Prints "OK", or "ERREUR <text>" on the standard error with status 1; a bad
// option prints the usage with status 2. The password is never printed.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/CheminsSysteme.h"
#include "platform/Crypto.h"
#include "platform/Encodage.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"

namespace {

constexpr char kUsage[] =
    "usage : MotDePasseService [--fichier <parametres.xcfg> | --dossier <dossier du programme>]"
    " [--adresse <IPv4>] [--port <port>] < mot de passe\n";

int Erreur(const std::string& ATexte) {
  std::cerr << "ERREUR " << ATexte << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string fichier, dossier, adresse, port;
  bool avecAdresse = false, avecPort = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (i + 1 >= argc) {
      std::cerr << kUsage;
      return 2;
    }
    if (argument == "--fichier") {
      fichier = argv[++i];
    } else if (argument == "--dossier") {
      dossier = argv[++i];
    } else if (argument == "--adresse") {
      adresse = argv[++i];
      avecAdresse = true;
    } else if (argument == "--port") {
      port = argv[++i];
      avecPort = true;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (!fichier.empty() && !dossier.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  Chaine nomFichier = DepuisCheminNatif(fichier);
  if (nomFichier.empty()) {
    Chaine racine = DepuisCheminNatif(dossier);
    if (racine.empty() && !LireVariableEnvironnement(u"MK_DOSSIER_PROGRAMME", racine))
      return Erreur("ni --fichier, ni --dossier, ni MK_DOSSIER_PROGRAMME");
    if (racine.empty()) return Erreur("MK_DOSSIER_PROGRAMME est vide");
    if (racine.back() != u'/') racine += u'/';
    nomFichier = racine + u"ServeurPublicationWeb.xcfg";
  }

  std::string ligne;
  if (!std::getline(std::cin, ligne)) return Erreur("aucun mot de passe sur l'entrée standard");
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  TypeMotDePasseCrypte motDePasse;
  Chaine clair = DepuisUtf8(ligne);
  std::fill(ligne.begin(), ligne.end(), '\0');
  // The main server keeps the reserved account's password in the same
  // field: a longer one would be cut here and there, and typed whole
  // anywhere else it would be refused.
  const bool garde = motDePasse.EssayerSetMotDePasse(clair);
  EffacerSecret(clair);
  if (!garde) return Erreur(VersUtf8(Format(LoadResString(rsMotDePasseTropLong), {TypeMotDePasseCrypte::cLongueurMax})));

  try {
    // The file's root carries the program's version: the server's own
    // product information, as when its installer writes the same group.
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IInformationApplication::IID, IInformationApplicationJV::IID},
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    IPtr<TPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
        nomFichier, IPtr<IRecuperateurConfiguration>(new TRecuperateurConfiguration)));
    IPtr<TParametresServiceNTServeurHttp> serviceNT(
        new TParametresServiceNTServeurHttp(IPtr<IPersistanceParametresApplicatif>(persistance.get())));
    if (avecAdresse) serviceNT->SetAdresseIPServeur(DepuisUtf8(adresse));
    if (avecPort) serviceNT->SetPortTCPServeur(DepuisUtf8(port));
    serviceNT->SetMotDePasse(motDePasse);
    if (!persistance->Enregistrer()) return Erreur("enregistrement impossible : " + VersUtf8(nomFichier));
  } catch (const Exception& e) {
    return Erreur(VersUtf8(e.Message()));
  }
  std::puts("OK");
  return 0;
}
