#include "tools/OutilsFenetres/OutilFenetre.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/JeuxCouleurs.h"
#include "platform/Conversions.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"

namespace OutilFenetre {

namespace {

// False without a display, after saying why.
bool Ouvrir() {
  Chaine affichage;
  if (Fenetrage::Ouvrir(affichage)) return true;
  std::printf("SANS AFFICHAGE %s\n", VersUtf8(affichage).c_str());
  return false;
}

}  // namespace

std::string NomMontre(int argc, char** argv) {
  return argc == 3 && std::strcmp(argv[1], "--montrer") == 0 ? argv[2] : "";
}

int AvecFenetres(const std::function<int()>& AMontrer) {
  if (!Ouvrir()) return cSansAffichage;
  const int resultat = AMontrer();
  Fenetrage::Fermer();
  return resultat;
}

int AvecSkins(const std::function<int(TGestionSkinServeurHttp&)>& AMontrer, bool AEnregistrer) {
  if (!Ouvrir()) return cSansAffichage;
  IPtr<TGestionSkinServeurHttp> skins(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
  skins->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  skins->SetJeuCouleurs(1, JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut));
  if (AEnregistrer)
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(skins->CommeInterface()));
  const int resultat = AMontrer(*skins);
  // The windows go before the skin manager they wear.
  Fenetrage::Fermer();
  if (AEnregistrer) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  return resultat;
}

int Executer(const char* AOutil, int argc, char** argv,
             const std::function<int(const std::string&, TMKbsSkinData*)>& AMontrer) {
  const std::string nom = NomMontre(argc, argv);
  if (nom.empty()) {
    std::fprintf(stderr, "usage: %s --montrer <nom>\n", AOutil);
    return 2;
  }
  return AvecSkins([&](TGestionSkinServeurHttp& ASkins) {
    const int resultat = AMontrer(nom, ASkins.GetSkinData(1));
    if (resultat == 2) std::fprintf(stderr, "%s : nom inconnu %s\n", AOutil, nom.c_str());
    return resultat;
  });
}

void Dire(const std::string& ALigne) {
  std::printf("%s\n", ALigne.c_str());
  std::fflush(stdout);
}

std::string Milieu(const TControl& AControle, const TCustomForm& AFenetre) {
  const TPoint point = AControle.ClientToScreen({AControle.Width() / 2, AControle.Height() / 2});
  return std::to_string(point.X - AFenetre.Left()) + " " + std::to_string(point.Y - AFenetre.Top());
}

TMKSkinFormArrondie* FenetreCadre(const Chaine& ATitre, bool& AFermee, bool AEchapFerme) {
  auto* fenetre = new TMKSkinFormArrondie(nullptr);
  fenetre->SetCaption(ATitre);
  fenetre->SetFermer(true);
  fenetre->SetAide(false);
  fenetre->SetMaximiser(false);
  fenetre->SetConfiguration(false);
  fenetre->KeyPreview = true;
  fenetre->OnClose = [&AFermee] { AFermee = true; };
  if (AEchapFerme)
    fenetre->OnKeyDown = [fenetre](int32_t& ATouche, TShiftState) {
      if (ATouche == kToucheEchap) fenetre->Close();
    };
  return fenetre;
}

TMKbsSkinData* HabillerFenetre(TCustomForm& AFenetre) {
  const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin();
  if (!skins) return nullptr;
  skins->AppliquerSkin(&AFenetre, 0);
  return skins->GetSkinData(0);
}

TAdministrateurOutil::TAdministrateurOutil(std::function<void()> ASurQuestion)
    : TObjetInterfacable(true), FSurQuestion(std::move(ASurQuestion)) {}

bool TAdministrateurOutil::Authentifier() {
  if (FSurQuestion) FSurQuestion();
  return true;
}

bool TAdministrateurOutil::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAdministrateurOutil, IAdministrationAuthentification>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

}  // namespace OutilFenetre
