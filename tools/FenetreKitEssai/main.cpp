// FenetreKitEssai <mode>: a window of the kit, for the tests that drive it
// under a display (app/tests/fenetres-commun.sh). Without a display it
// prints "SANS AFFICHAGE <reason>" and ends with 77.
//   --fenetre  the kit's skinned rounded form "Essai du kit" (424 x 211,
//              its caption in its title band) made by the skin manager in
//              the main windows' skin ("Fraise"): its light colour, its
//              outline and band in the dark one; Space gives it the dialogs'
//              skin ("Souris") and back; Escape closes it and the program
//              ends with 0. It prints "PRET" once shown.
//   --modale   an HTTP engine on a free port of 127.0.0.1 (GET /etat answers
//              "idle <count of idle passes>"), then a modal form "Essai
//              modal": "PRET <port>" is printed when it shows; Escape closes
//              it, then "FIN idle <count>" and the end with 0.
// Both run the main loop as the program does.
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/JeuxCouleurs.h"
#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ReponseHttp.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"

namespace {


int64_t gPassesIdle = 0;

class TTraitementEtat : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) override {
    AReponse.Corps = DepuisUtf8("idle " + std::to_string(gPassesIdle));
    AReponse.TypeMime = u"text/plain";
  }
};

int Fenetre(TGestionSkinServeurHttp& ASkins) {
  TComponent proprietaire(nullptr);
  auto& fiche = dynamic_cast<TMKSkinFormArrondie&>(*ASkins.CreerFiche(&TMKSkinFormArrondie::Creer, &proprietaire, 0));
  fiche.SetCaption(u"Essai du kit");
  fiche.Position = TPosition::poDesigned;
  fiche.SetBounds(100, 100, 424, 211);
  int32_t skin = 0;
  bool fini = false;
  // Space on top of the form's own keys (Escape closes it).
  auto touchesFiche = fiche.OnKeyDown;
  fiche.OnKeyDown = [&, touchesFiche](int32_t& ATouche, TShiftState AShift) {
    if (ATouche == kToucheEspace) {
      skin = 1 - skin;
      ASkins.AppliquerSkin(&fiche, skin);
    } else if (touchesFiche) {
      touchesFiche(ATouche, AShift);
    }
  };
  fiche.OnClose = [&] { fini = true; };
  fiche.Show();
  std::printf("PRET\n");
  std::fflush(stdout);
  while (!fini) ApplicationPlateforme::HandleMessage();
  return 0;
}

int Modale() {
  TMkServeurHttp serveur;
  serveur.Adresse = u"127.0.0.1";
  serveur.Port = u"0";
  serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/etat", new TTraitementEtat);
  serveur.Demarrer();
  TCustomForm fiche(nullptr);
  fiche.SetCaption(u"Essai modal");
  fiche.SetBounds(100, 100, 424, 211);
  fiche.OnKeyDown = [&](int32_t& ATouche, TShiftState) {
    if (ATouche == kToucheEchap) fiche.Close();
  };
  // Said from the loop, once the modal loop runs.
  const unsigned port = static_cast<unsigned>(serveur.PortEcoute());
  PosterSurThreadPrincipal([port] {
    std::printf("PRET %u\n", port);
    std::fflush(stdout);
  });
  fiche.ShowModal();
  std::printf("FIN idle %lld\n", static_cast<long long>(gPassesIdle));
  std::fflush(stdout);
  serveur.Arreter();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "--fenetre" && mode != "--modale") {
    std::fprintf(stderr, "usage: FenetreKitEssai --fenetre | --modale\n");
    return 2;
  }
  Chaine affichage;
  if (!Fenetrage::Ouvrir(affichage)) {
    std::printf("SANS AFFICHAGE %s\n", VersUtf8(affichage).c_str());
    return 77;
  }
  ApplicationPlateforme::SetOnIdle([](bool&) { ++gPassesIdle; });
  int resultat = 0;
  {
    IPtr<TGestionSkinServeurHttp> skins(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
    skins->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
    skins->SetJeuCouleurs(1, JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut));
    resultat = mode == "--fenetre" ? Fenetre(*skins) : Modale();
  }
  ApplicationPlateforme::SetOnIdle(nullptr);
  Fenetrage::Fermer();
  return resultat;
}
