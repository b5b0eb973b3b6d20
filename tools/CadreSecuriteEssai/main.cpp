// CadreSecuriteEssai <dossier> [arrete|publie]: the security settings frame in a
// window of its own ("Paramètres de sécurité"), for the window test that
// captures and drives it under a display (app/tests/cadre-securite.sh). The
// frame works over the real publication manager, its parameter file
// "<dossier>/Serveur.xcfg" (port 8080, the privileged addresses 10.0.0.1 and
// 192.168.1.20), and over the product's blacklist holding two suspended
// addresses; with "publie" the publication counts as running. The browser
// is this tool's: each address it is asked to open prints "OUVRIR <url>";
// after each click on "Débloquer les IP suspendues" it prints "BLACKLIST
// <entries left>". Before "PRET" it prints "BOUTON UTILISATEURS <x> <y>" and
// "BOUTON DEBLOQUER <x> <y>", the middles of both buttons in the window's
// pixels. Skin 0 wears "Fraise", as the main window does. Escape closes the
// window, and the tool ends with 0.
// Without a display it prints "SANS AFFICHAGE <reason>" and ends with 77.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ApplicationPlateforme.h"
#include "platform/Conversions.h"
#include "platform/OuvertureAdresses.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/SkinButton.h"
#include "ui/screens/EcnHttpParametresSecurite.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpBlackListServeurHttp.h"

namespace {

using OutilFenetre::Dire;
using OutilFenetre::Milieu;

int Montrer(const std::string& ADossier, bool APublie) {
  FixerOuvreurAdresses([](const std::string& AUrl) {
    Dire("OUVRIR " + AUrl);
    return true;
  });
  TypeContextePublicationServeurHttp contexte;
  contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(
      new TPersistanceParametresApplicatif(DepuisUtf8(ADossier + "/Serveur.xcfg"), IPtr<IRecuperateurConfiguration>()));
  IPtr<TAdminGestionPublicationServeurHttp> gestion(new TAdminGestionPublicationServeurHttp(contexte));
  TVlmHttpBlackListServeurHttp blacklist([&gestion] { return gestion->ListeIPAdressesPrivilegiees(); },
                                         [] { return std::vector<Chaine>(); });
  ServicesEchangeWeb().BlackList = &blacklist;
  gestion->SetPort(u"8080");
  for (const char16_t* adresse : {u"192.168.1.20", u"10.0.0.1"}) gestion->AjouterIPAdressePrivilegiee(adresse);
  for (const char16_t* adresse : {u"192.0.2.1", u"192.0.2.2"})
    blacklist.AjouterEvenementSurBlackList(TypeClientBlackList{adresse, Chaine()}, E_A_AuthentificationRefuse);
  gestion->SetPublicationActive(APublie);
  {
    bool fermee = false;
    auto* fenetre = OutilFenetre::FenetreCadre(u"Paramètres de sécurité", fermee, true);
    TMKbsSkinData* skin = OutilFenetre::HabillerFenetre(*fenetre);
    TFicheParametresSecurite* cadre =
        TFicheParametresSecurite::Creer(fenetre, fenetre, IPtr<IGestionPublicationServeurHttp>(gestion.get()), skin);
    fenetre->SetClientWidth(cadre->Width());
    fenetre->SetClientHeight(cadre->Height());
    cadre->SetAlign(TAlign::alClient);
    TMKbsSkinButton* debloquer = cadre->MKbsSkinButtonViderListeIPSuspendues1();
    const std::function<void()> vider = debloquer->OnClick;
    debloquer->OnClick = [vider, &blacklist] {
      vider();
      Dire("BLACKLIST " + std::to_string(blacklist.NombreEnregistrements()));
    };
    fenetre->Show();
    for (int i = 0; i < 20; ++i) ApplicationPlateforme::HandleMessage();
    Dire("BOUTON UTILISATEURS " + Milieu(*cadre->ButtonUtilisateur(), *fenetre));
    Dire("BOUTON DEBLOQUER " + Milieu(*debloquer, *fenetre));
    Dire("PRET");
    while (!fermee) ApplicationPlateforme::HandleMessage();
    delete fenetre;
  }
  ServicesEchangeWeb() = TServicesEchangeWeb();
  FixerOuvreurAdresses({});
  Dire("FIN");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "arrete";
  const bool publie = mode == "publie";
  if ((argc != 2 && argc != 3) || (!publie && mode != "arrete")) {
    std::fprintf(stderr, "usage: CadreSecuriteEssai <dossier> [arrete|publie]\n");
    return 2;
  }
  return OutilFenetre::AvecSkins([&](TGestionSkinServeurHttp&) { return Montrer(argv[1], publie); });
}
