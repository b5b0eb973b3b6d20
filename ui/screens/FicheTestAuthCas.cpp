#include "ui/screens/FicheTestAuthCas.h"

#include <unistd.h>

#include <cstdlib>

#include "foundation/Trace.h"
#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/NavigateurChromium.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinSplitter.h"
#include "ui/screens/RessourcesEcrans.h"
#include "web/ClientCasViramel.h"
#include "web/ServeurHttpClientCas.h"

MK_DEFINIR_CLASSE(TFicheTestAuthCas, TMKSkinFormArrondie, nullptr)

namespace {

// The page the browser's window opens on, before the test's home page: the
// home page's load is then a navigation the dialog traces.
constexpr char cPageVide[] = "data:text/html,";

struct TReglageNavigateur {
  std::string Programme;
  std::vector<std::string> Options;
};

TReglageNavigateur& ReglageNavigateur() {
  static TReglageNavigateur reglage;
  return reglage;
}

// The tracer of the log pane: each text written is a line of the memo.
class TTraceurJournalTest : public TCustomTraceur {
 public:
  explicit TTraceurJournalTest(TMKSkinMemo* AMemo) : FMemo(AMemo) {}
  using TCustomTraceur::TracerChaine;
  Chaine TracerChaine(const Chaine& AChaine) override {
    const Chaine ecrit = TCustomTraceur::TracerChaine(AChaine);
    if (!ecrit.empty()) FMemo->AjouterLigne(AChaine);
    return ecrit;
  }

 private:
  TMKSkinMemo* FMemo;
};

// A browser that names itself "MSIE " followed by a version below 7 is too
// old for the test. The version is compared as a number: as text, "10.0"
// would come before "7.0".
bool VersionInternetExplorerTropAncienne(const std::string& AAgent) {
  const size_t position = AAgent.find("MSIE ");
  if (position == std::string::npos) return false;
  const char* debut = AAgent.c_str() + position + 5;
  char* fin = nullptr;
  const double version = std::strtod(debut, &fin);
  if (fin == debut) return false;
  return version < 7.0;
}

}  // namespace

namespace FicheTestAuthCas {

int Executer(TClientCasViramel& AClient, const std::string& APrefixe, const std::string& ARemplacement) {
  std::unique_ptr<TFicheTestAuthCas> fiche = TFicheTestAuthCas::Nouvelle();
  fiche->SetClientCas(&AClient);
  if (!APrefixe.empty()) fiche->SetSubstitution(DepuisUtf8(APrefixe), DepuisUtf8(ARemplacement));
  return fiche->ShowModal();
}

}  // namespace FicheTestAuthCas

TFicheTestAuthCas::TFicheTestAuthCas(TComponent* AOwner)
    : TMKSkinFormArrondie(AOwner), FVie(std::make_shared<bool>(true)) {
  Name = u"FicheTestAuthCas";
  SetCaption(LoadResString(rsTestCasTitre));
  Resizeable = true;
  Position = TPosition::poScreenCenter;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(760);
  SetClientHeight(420);

  // The bottom panel: the log over the button row.
  auto* bas = new TMKSkinPanel(this);
  bas->Name = u"PanelBas";
  bas->SetParent(this);
  bas->SetAlign(TAlign::alBottom);
  bas->SetHeight(260);
  auto* boutons = new TMKSkinPanel(this);
  boutons->Name = u"PanelBoutons";
  boutons->SetParent(bas);
  boutons->SetAlign(TAlign::alBottom);
  boutons->SetHeight(34);
  FBtnFermer = new TMKbsSkinButton(this);
  FBtnFermer->Name = u"btnFermer";
  FBtnFermer->SetParent(boutons);
  FBtnFermer->SetCaption(LoadResString(rsTestCasFermer));
  FBtnFermer->SetBounds(760 - 8 - 110, 6, 110, 22);
  FBtnFermer->OnClick = [this] { SetModalResult(mrOk); };
  FBtnAccueil = new TMKbsSkinButton(this);
  FBtnAccueil->Name = u"btnAccueil";
  FBtnAccueil->SetParent(boutons);
  FBtnAccueil->SetCaption(LoadResString(rsTestCasAccueil));
  FBtnAccueil->SetBounds(760 - 2 * (8 + 110), 6, 110, 22);
  FBtnAccueil->OnClick = [this] { NaviguerAccueil(); };
  // Both stay on the right as the dialog is resized.
  boutons->OnResize = [this, boutons] {
    const int32_t largeur = boutons->Width();
    FBtnFermer->SetLeft(largeur - 8 - 110);
    FBtnAccueil->SetLeft(largeur - 2 * (8 + 110));
  };
  FJournal = new TMKSkinMemo(this);
  FJournal->Name = u"memoLog";
  FJournal->SetParent(bas);
  FJournal->SetAlign(TAlign::alClient);
  FJournal->SetReadOnly(true);

  auto* separateur = new TMKSkinSplitter(this);
  separateur->SetParent(this);
  separateur->SetAlign(TAlign::alBottom);

  // The browser has a window of its own: the navigation panel says so.
  FPanelNavigation = new TMKSkinPanel(this);
  FPanelNavigation->Name = u"PanelNavigation";
  FPanelNavigation->SetParent(this);
  FPanelNavigation->SetAlign(TAlign::alClient);
  FPanelNavigation->SetCaption(LoadResString(rsTestCasNavigateurFenetre));
}

TFicheTestAuthCas::~TFicheTestAuthCas() {
  FVie.reset();
  FermerNavigateur();
  FServeurTest.reset();
  FTraceur.reset();
}

std::unique_ptr<TFicheTestAuthCas> TFicheTestAuthCas::Nouvelle() {
  auto fiche = std::make_unique<TFicheTestAuthCas>(nullptr);
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) skins->AppliquerSkin(fiche.get(), 1);
  return fiche;
}

void TFicheTestAuthCas::SetSubstitution(const Chaine& APrefixe, const Chaine& ARemplacement) {
  // Replacing a URL by itself would send the browser round for ever.
  FPrefixeSubstitution = SameText(APrefixe, ARemplacement) ? Chaine() : APrefixe;
  FRemplacementSubstitution = ARemplacement;
}

void TFicheTestAuthCas::DefinirNavigateur(const std::string& AProgramme, const std::vector<std::string>& AOptions) {
  ReglageNavigateur() = {AProgramme, AOptions};
}

void TFicheTestAuthCas::DoShow() {
  TMKSkinFormArrondie::DoShow();
  if (FTraceur) return;
  // Started once the window is up: a box it may show then has its parent.
  const std::weak_ptr<bool> vie = FVie;
  PosterSurThreadPrincipal([this, vie] {
    if (!vie.expired() && !FTraceur) Demarrer();
  });
}

void TFicheTestAuthCas::DoClose() {
  FermerNavigateur();
  TMKSkinFormArrondie::DoClose();
}

void TFicheTestAuthCas::Tracer(const Chaine& ATexte) {
  if (FTraceur) FTraceur->TracerChaine(ATexte);
}

void TFicheTestAuthCas::Demarrer() {
  FTraceur = std::make_unique<TTraceurJournalTest>(FJournal);
  if (!FClientCas) return;
  try {
    FServeurTest = std::make_unique<TServeurHttpTestCas>(FClientCas, FTraceur.get());
  } catch (const std::exception& e) {
    FermerAvecAnnulation(MessageException(e));
    return;
  }
  const TReglageNavigateur& reglage = ReglageNavigateur();
  const std::string programme =
      reglage.Programme.empty() ? TNavigateurChromium::ProgrammeParDefaut() : reglage.Programme;
  if (programme.empty() || access(programme.c_str(), X_OK) != 0) {
    FermerAvecAnnulation(LoadResString(rsTestCasChromiumAbsent));
    return;
  }
  FNavigateur = std::make_unique<TNavigateurChromium>();
  TPiloteDevTools::TEvenements& evenements = FNavigateur->Pilote().Evenements();
  evenements.SurAvantNavigation = [this](const std::string& AUrl) {
    TPiloteDevTools::TDecisionNavigation decision;
    const Chaine url = DepuisUtf8(AUrl);
    const Chaine& prefixe = FPrefixeSubstitution;
    if (!prefixe.empty() && url.size() >= prefixe.size() && SameText(ChaineVue(url).substr(0, prefixe.size()), prefixe)) {
      Tracer(LoadResString(rsTestCasUsurpation) + url);
      decision.Continuer = false;
      decision.Remplacement = VersUtf8(FRemplacementSubstitution + url.substr(prefixe.size()));
    } else if (FChargementEnCours) {
      Tracer(Format(LoadResString(rsTestCasRedirection), {url}));
    } else {
      Tracer(Format(LoadResString(rsTestCasDebutChargement), {url}));
      FChargementEnCours = true;
    }
    return decision;
  };
  evenements.SurNavigationTerminee = [this](const std::string& AUrl) {
    Tracer(Format(LoadResString(rsTestCasFinChargement), {DepuisUtf8(AUrl)}));
    FChargementEnCours = false;
    VerifierNavigateur();
  };
  evenements.SurErreurNavigation = [this](const std::string& AUrl, const std::string& ATexte, int32_t ACode) {
    Tracer(Format(LoadResString(rsTestCasErreurChargement), {DepuisUtf8(AUrl), DepuisUtf8(ATexte), ACode}));
    VerifierNavigateur();
  };
  evenements.SurErreurProtocole = [this](const std::string& AErreur) { Tracer(DepuisUtf8(AErreur)); };
  std::string erreur;
  if (!FNavigateur->Lancer(programme, cPageVide, reglage.Options, erreur)) {
    FNavigateur.reset();
    FermerAvecAnnulation(Format(LoadResString(rsTestCasLancementImpossible), {DepuisUtf8(programme), DepuisUtf8(erreur)}));
    return;
  }
  NaviguerAccueil();
}

void TFicheTestAuthCas::NaviguerAccueil() {
  if (!FNavigateur || !FClientCas) return;
  FNavigateur->Pilote().Naviguer(VersUtf8(FClientCas->ParamAuthCas().UrlClientCas + u"/accueil/"));
}

void TFicheTestAuthCas::VerifierNavigateur() {
  if (FNavigateurVerifie || !FNavigateur) return;
  FNavigateurVerifie = true;
  const std::weak_ptr<bool> vie = FVie;
  FNavigateur->Pilote().DemanderAgentUtilisateur([this, vie](const std::string* AAgent) {
    if (vie.expired()) return;
    if (AAgent) {
      Tracer(Format(LoadResString(rsTestCasVersionNavigateur), {DepuisUtf8(*AAgent)}));
      if (VersionInternetExplorerTropAncienne(*AAgent)) {
        FermerAvecAnnulation(LoadResString(rsTestCasInternetExplorer7));
        return;
      }
    }
    if (!FNavigateur) return;
    FNavigateur->Pilote().DemanderCookiesActifs([this, vie](const bool* AActifs) {
      if (vie.expired()) return;
      if (AActifs && !*AActifs) FermerAvecAnnulation(LoadResString(rsTestCasCookies));
    });
  });
}

void TFicheTestAuthCas::FermerAvecAnnulation(const Chaine& AMessage) {
  // Shown once the handler that found it has returned: the box runs a loop
  // of its own.
  const std::weak_ptr<bool> vie = FVie;
  PosterSurThreadPrincipal([this, vie, AMessage] {
    if (vie.expired()) return;
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AMessage, Chaine(), GBM_Alerte, BM_Fermer);
    if (vie.expired()) return;
    SetModalResult(mrCancel);
  });
}

void TFicheTestAuthCas::FermerNavigateur() {
  if (!FNavigateur) return;
  // The browser's events are no longer handled.
  FNavigateur->Pilote().Evenements() = {};
  FNavigateur->Fermer();
  FNavigateur.reset();
}
