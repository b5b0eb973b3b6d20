// AProposEssai <dossier>: the about box in its web-server mode, for the window
// test that captures and drives it under a display (app/tests/a-propos.sh).
// The program's folder is <dossier>: the tool writes there the contact file
// "APropos.xml" of a test maker (every line filled) and a link to its own
// resources. The product is VIRAMEL. The browser and the mail program are
// this tool's: each address asked prints "OUVRIR <url>". Once the box shows,
// it prints "LIEN WEB <x> <y>", "LIEN MAIL <x> <y>" and "LIEN MENTIONS <x>
// <y>" (the middles of the three links in the window's pixels), then
// "PRET"; closed, "RESULTAT <modal result>" and "FIN", and the tool ends
// with 0. Without a display it prints "SANS AFFICHAGE <reason>" and ends
// with 77.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/InformationApplication.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/OuvertureAdresses.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/Controles.h"
#include "ui/screens/EcnAPropos.h"
#include "ui/screens/LibelleEcran.h"

namespace {

using OutilFenetre::Dire;
using OutilFenetre::Milieu;

const char* const kContact =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<APROPOS>\n"
    "  <SOCIETE>Éditeur d'essai</SOCIETE>\n"
    "  <ADRESSE>1 rue de l'Essai - 00000 Essai</ADRESSE>\n"
    "  <TELEPHONE>00 00 00 00 01</TELEPHONE>\n"
    "  <FAX>00 00 00 00 02</FAX>\n"
    "  <FAXCODE>00 00 00 00 03</FAXCODE>\n"
    "  <EMAIL>support@editeur.test</EMAIL>\n"
    "  <SITEWEB>https://www.editeur.test</SITEWEB>\n"
    "</APROPOS>\n";

int Montrer(const std::string& ADossier) {
  const std::filesystem::path dossier(ADossier);
  std::ofstream(dossier / "APropos.xml") << kContact;
  const std::filesystem::path programme = std::filesystem::path(VersUtf8(CheminExecutable())).parent_path();
  std::error_code erreur;
  std::filesystem::create_directory_symlink(programme / "ressources", dossier / "ressources", erreur);
  DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8((dossier / "").string()));
  IPtr<IInterface> information(static_cast<IInformationApplicationJV*>(
      new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationJV::IID},
                                                     information);
  FixerOuvreurAdresses([](const std::string& AUrl) {
    Dire("OUVRIR " + AUrl);
    return true;
  });
  PosterSurThreadPrincipal([] {
    TFicheAPropos* boite = TFicheAPropos::Affichee();
    if (boite == nullptr) return;
    Dire("LIEN WEB " + Milieu(*boite->LabelLienWeb(), *boite));
    Dire("LIEN MAIL " + Milieu(*boite->LabelLienMail(), *boite));
    Dire("LIEN MENTIONS " + Milieu(*boite->LabelLienMentionLegale(), *boite));
    Dire("PRET");
  });
  const int32_t resultat = TFicheAPropos::Executer(3);
  Dire("RESULTAT " + std::to_string(resultat));
  FixerOuvreurAdresses({});
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  Dire("FIN");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: AProposEssai <dossier>\n");
    return 2;
  }
  return OutilFenetre::AvecSkins([&](TGestionSkinServeurHttp&) { return Montrer(argv[1]); });
}
