// CadrePublicationEssai <dossier> [config]: the publication settings frame in a
// window of its own ("Paramètres de publication"), for the window tests that
// capture and drive it under a display (app/tests/cadre-publication.sh).
// The frame works over the real publication manager, its parameter file
// "<dossier>/Serveur.xcfg", and over a school base whose teachers' and
// pupils' spaces are published and the parents' not; the main server's
// publication service is this tool's: each change it is asked prints
// "MODIFIERPUBLIE <row number> <0|1>" and is applied to the row. Before
// "PRET" it prints "CASE PARENTS <x> <y>", the parents' "Publier" box in
// the window's pixels. The
// machine's address shows as 192.0.2.10, so that captures are the same on
// every machine. Skin 0 wears "Fraise", as the main window does. It prints
// "PRET" once the window shows; Escape closes it, and the tool ends with 0.
// With "config", the HTTP configuration window instead ("Configuration
// HTTP"), its data under <dossier>, as an administrator on an IPv4-only
// machine without proxy variables; it prints "ONGLET PROXY <x> <y>" (the
// proxy tab's button in the window's pixels), "PRET" once shown; Escape
// closes it.
// Without a display it prints "SANS AFFICHAGE <reason>" and ends with 77.
#include <arpa/inet.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "tools/OutilsFenetres/PublicationOutil.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/SkinButton.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/FicheConfigHttpSkinnee.h"
#include "foundation/Repertoire.h"
#include "web/AdminGestionPublicationServeurHttp.h"

namespace {

using OutilFenetre::Dire;

int Montrer(const std::string& ADossier) {
  TFicheParametres::SourceAdressesIPv4 = [] {
    return std::vector<uint32_t>{inet_addr("127.0.0.1"), inet_addr("192.0.2.10")};
  };
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPublicationSurInternet& table = *base->XiPublicationSurInternet();
  for (const auto& [espace, publie] : {std::pair{Espace_Professeur, true}, std::pair{Espace_Eleve, true},
                                       std::pair{Mobile_Eleve, true}, std::pair{Espace_Parent, false},
                                       std::pair{Mobile_Parent, false}})
    OutilFenetre::CreerEspace(table, espace, publie);
  TListeProxiesServicesInvocables services;
  IPtr<OutilFenetre::TServicePublicationOutil> service(
      new OutilFenetre::TServicePublicationOutil(table, [](uint32_t ANumero, bool APublie) {
        Dire("MODIFIERPUBLIE " + std::to_string(ANumero) + " " + (APublie ? "1" : "0"));
      }));
  services.RecenserProxy(IServicePublicationSurInternet::IID, static_cast<IServicePublicationSurInternet*>(service.get()));
  base->SetServices(&services);

  TypeContextePublicationServeurHttp contexte;
  contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(
      new TPersistanceParametresApplicatif(DepuisUtf8(ADossier + "/Serveur.xcfg"), IPtr<IRecuperateurConfiguration>()));
  IPtr<TAdminGestionPublicationServeurHttp> gestion(new TAdminGestionPublicationServeurHttp(contexte));
  gestion->SetBaseXi(base.get());
  {
    bool fermee = false;
    auto* fenetre = OutilFenetre::FenetreCadre(u"Paramètres de publication", fermee, false);
    // Escape closes it (the rounded form's rule) once the frame's edits left it.
    TMKbsSkinData* skin = OutilFenetre::HabillerFenetre(*fenetre);
    TFicheParametres* cadre =
        TFicheParametres::Creer(fenetre, fenetre, IPtr<IGestionPublicationServeurHttp>(gestion.get()), skin);
    fenetre->SetClientWidth(cadre->Width());
    fenetre->SetClientHeight(cadre->Height());
    cadre->SetAlign(TAlign::alClient);
    fenetre->Show();
    for (int i = 0; i < 20; ++i) ApplicationPlateforme::HandleMessage();
    // Where the parents' "Publier" box is, in the window.
    const TMKSkinCheckBox* parents = cadre->CaseEspace(Espace_Parent);
    const TPoint point = parents->ClientToScreen({5, parents->Height() / 2});
    Dire("CASE PARENTS " + std::to_string(point.X - fenetre->Left()) + " " + std::to_string(point.Y - fenetre->Top()));
    Dire("PRET");
    while (!fermee) ApplicationPlateforme::HandleMessage();
    delete fenetre;
  }
  gestion->SetBaseXi(nullptr);
  base->SetServices(nullptr);
  Dire("FIN");
  return 0;
}

int MontrerConfiguration(const std::string& ADossier) {
  TDirectory::FixerRacineDonnees(DepuisUtf8(ADossier + "/donnees"));
  TEnvironnementConfigHttp environnement;
  environnement.EstAdministrateur = [] { return true; };
  environnement.Familles = [] {
    TFamillesAdressesIP familles;
    familles.IPv4 = true;
    return familles;
  };
  environnement.Variable = [](ChaineVue, Chaine&) { return false; };
  std::unique_ptr<TFicheConfigHttpSkinnee> fiche = TFicheConfigHttpSkinnee::Nouvelle(environnement);
  fiche->SetCaption(u"Configuration HTTP");
  bool fermee = false;
  fiche->OnClose = [&fermee] { fermee = true; };
  fiche->Show();
  for (int i = 0; i < 20; ++i) ApplicationPlateforme::HandleMessage();
  const TControl* onglet = fiche->BoutonOnglet(2);
  const TPoint point = onglet->ClientToScreen({onglet->Width() / 2, onglet->Height() / 2});
  Dire("ONGLET PROXY " + std::to_string(point.X - fiche->Left()) + " " + std::to_string(point.Y - fiche->Top()));
  Dire("PRET");
  while (!fermee) ApplicationPlateforme::HandleMessage();
  fiche.reset();
  Dire("FIN");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool configuration = argc == 3 && std::string(argv[2]) == "config";
  if (argc != 2 && !configuration) {
    std::fprintf(stderr, "usage: CadrePublicationEssai <dossier> [config]\n");
    return 2;
  }
  return OutilFenetre::AvecSkins(
      [&](TGestionSkinServeurHttp&) { return configuration ? MontrerConfiguration(argv[1]) : Montrer(argv[1]); });
}
