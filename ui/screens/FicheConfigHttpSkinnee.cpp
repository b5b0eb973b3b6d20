#include "ui/screens/FicheConfigHttpSkinnee.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

#include <sstream>

#include "http/RessourcesServeurHttp.h"
#include "http/confighttp/ConsoleConfigHttp.h"
#include "http/confighttp/RessourcesConfigHttp.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Crypto.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/MagasinCertificats.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinPanel.h"
#include "ui/screens/ConstructionEcran.h"
#include "ui/screens/LibelleEcran.h"

MK_DEFINIR_CLASSE(TFicheConfigHttpSkinnee, TMKSkinFormArrondie, nullptr)

namespace {

constexpr int32_t cLargeurMinimale = 900;
constexpr int32_t cHauteurMinimale = 400;
// The frame's own code of F5 (the tool's key codes are the platform's).
constexpr uint16_t cCodeF5Cadre = 116;
constexpr int32_t cMargeConfigHttp = 8;

// F5 released anywhere in the window goes to the frame.
class TFiltreToucheRelachee : public QObject {
 public:
  TFiltreToucheRelachee(QObject* AParent, std::function<void(uint16_t)> ARelachee)
      : QObject(AParent), FRelachee(std::move(ARelachee)) {}

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::KeyRelease) {
      const auto* touche = static_cast<QKeyEvent*>(AEvenement);
      if (!touche->isAutoRepeat() && touche->key() == Qt::Key_F5) {
        FRelachee(cCodeF5Cadre);
        return true;
      }
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }

 private:
  std::function<void(uint16_t)> FRelachee;
};

std::istringstream& EntreeVide() {
  static std::istringstream entree;
  return entree;
}

std::ostringstream& SortieVide() {
  static std::ostringstream sortie;
  return sortie;
}

}  // namespace

// The frame's terminal, as the window is: its listing is the tabs (the
// window draws them from the frame's state), its boxes the kit's, and the
// other texts it writes (a certificate's description) go under the tabs.
class TFicheConfigHttpSkinnee::TConsoleFenetre : public TConsoleConfigHttp {
 public:
  TConsoleFenetre() : TConsoleConfigHttp(EntreeVide(), SortieVide(), false) {}
  bool LireLigne(Chaine&) override { return false; }
  // The window asks for no password this way: its field gives it.
  bool LireSecret(const Chaine&, Chaine&) override { return false; }
  void Ecrire(const Chaine& ATexte) override { Texte += (Texte.empty() ? Chaine() : Chaine(u"\r\n")) + ATexte; }
  void Informer(const Chaine& ATexte) override {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, ATexte, Chaine(), GBM_Information, BM_Fermer);
  }
  bool Confirmer(const Chaine& AQuestion) override {
    return MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AQuestion, Chaine(), GBM_Confirmation, BM_Oui | BM_Non) == 6;
  }
  Chaine Texte;
};

TFicheConfigHttpSkinnee::TFicheConfigHttpSkinnee(TComponent* AOwner, TEnvironnementConfigHttp AEnvironnement)
    : TMKSkinFormArrondie(AOwner), FConsole(std::make_unique<TConsoleFenetre>()) {
  Name = u"FicheConfigHttpSkinnee";
  Resizeable = true;
  Position = TPosition::poScreenCenter;
  KeyPreview = true;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(cLargeurMinimale);
  SetClientHeight(cHauteurMinimale + 120);
  Widget()->setMinimumSize(cLargeurMinimale, cHauteurMinimale);

  FFrameConfig = std::make_unique<TFrameConfigHttp>(*FConsole, std::move(AEnvironnement));
  FFrameConfig->OnActualise = [this] {
    FConsole->Texte.clear();
    Afficher();
  };
  Widget()->installEventFilter(
      new TFiltreToucheRelachee(Widget(), [this](uint16_t ATouche) { FFrameConfig->SurToucheRelachee(ATouche); }));

  // The tab buttons across the top, the pages under them, the details at
  // the bottom.
  const Chaine titres[3] = {LoadResString(rsOngletReservations), LoadResString(rsOngletLiaisons),
                            LoadResString(rsOngletProxy)};
  auto* bandeau = new TMKSkinPanel(this);
  bandeau->SetParent(this);
  bandeau->SetAlign(TAlign::alTop);
  bandeau->SetHeight(30);
  for (int32_t i = 0; i < 3; ++i) {
    auto* bouton = new TMKbsSkinButton(this);
    bouton->Name = u"BoutonOnglet" + IntToStr(i);
    bouton->SetParent(bandeau);
    bouton->SetCaption(titres[i]);
    bouton->SetBounds(cMargeConfigHttp + i * 230, 4, 224, 22);
    bouton->OnClick = [this, i] { SetOngletActif(i); };
    FBoutonsOnglets[i] = bouton;
  }
  FDetails = new TMKSkinMemo(this);
  FDetails->Name = u"Details";
  FDetails->SetParent(this);
  FDetails->SetAlign(TAlign::alBottom);
  FDetails->SetHeight(80);
  FDetails->SetReadOnly(true);
  for (TMKSkinPanel*& page : FPages) {
    page = new TMKSkinPanel(this);
    page->SetParent(this);
    page->SetAlign(TAlign::alClient);
  }
  auto libelle = [this](TWinControl* AParent, const Chaine& ATexte, int32_t AX, int32_t AY, int32_t ALargeur) {
    auto* l = NouveauControleEcran<TLibelleEcran>(this, AParent, Chaine(), AX, AY, ALargeur, 20);
    l->SetCaption(ATexte);
    return l;
  };
  auto edit = [this](TWinControl* AParent, const Chaine& ANom, int32_t AX, int32_t AY, int32_t ALargeur) {
    return NouveauControleEcran<TMKbsSkinEdit>(this, AParent, ANom, AX, AY, ALargeur, 21);
  };
  auto bouton = [this](TWinControl* AParent, const Chaine& ANom, const Chaine& ATexte, int32_t AX, int32_t AY,
                       int32_t ALargeur) {
    auto* b = NouveauControleEcran<TMKbsSkinButton>(this, AParent, ANom, AX, AY, ALargeur, 22);
    b->SetCaption(ATexte);
    return b;
  };
  const int32_t largeur = cLargeurMinimale - 2 * cMargeConfigHttp;

  // Reservations.
  TMKSkinPanel* page = FPages[0];
  libelle(page, LoadResString(rsExplicationReservations), cMargeConfigHttp, cMargeConfigHttp, largeur);
  // This system's note, longer than a line.
  auto* note = new TMKSkinMemo(this);
  note->SetParent(page);
  note->SetReadOnly(true);
  note->SetText(LoadResString(rsConfigHttpReservationsIndisponibles));
  note->SetBounds(cMargeConfigHttp, cMargeConfigHttp + 22, largeur, 40);
  libelle(page, FFrameConfig->TitreColonne(0) + u" | " + FFrameConfig->TitreColonne(1), cMargeConfigHttp,
          cMargeConfigHttp + 68, largeur);
  FListeReservations = NouveauControleEcran<TMKSkinMemo>(this, page, u"ListeReservations", cMargeConfigHttp,
                                                         cMargeConfigHttp + 90, largeur, 200);
  FListeReservations->SetReadOnly(true);

  // Bindings: the import, the creation, the list.
  page = FPages[1];
  libelle(page, LoadResString(rsExplicationLiaisons), cMargeConfigHttp, cMargeConfigHttp, largeur);
  libelle(page, LoadResString(rsGroupeImport), cMargeConfigHttp, cMargeConfigHttp + 24, 200);
  libelle(page, LoadResString(rsLibelleNomFichier), cMargeConfigHttp, cMargeConfigHttp + 48, 120);
  FEditNomFichier = edit(page, u"EditNomFichier", cMargeConfigHttp + 124, cMargeConfigHttp + 48, 380);
  libelle(page, LoadResString(rsLibelleMotDePasse), cMargeConfigHttp + 516, cMargeConfigHttp + 48, 100);
  FEditMotDePasse = NouveauControleEcran<TMKbsSkinPasswordEdit>(this, page, u"EditMotDePasse", cMargeConfigHttp + 620,
                                                                cMargeConfigHttp + 48, 140, 21);
  FBtnImporter = bouton(page, u"BtnImporterCertificats", LoadResString(rsBoutonImporter), cMargeConfigHttp + 768, cMargeConfigHttp + 47, 110);
  libelle(page, LoadResString(rsGroupeCreation), cMargeConfigHttp, cMargeConfigHttp + 80, 200);
  libelle(page, LoadResString(rsLibellePortIp), cMargeConfigHttp, cMargeConfigHttp + 104, 120);
  FEditPortIp = edit(page, u"EditPortIp", cMargeConfigHttp + 124, cMargeConfigHttp + 104, 60);
  FEditEmpreinte = edit(page, u"EditEmpreinte", cMargeConfigHttp + 192, cMargeConfigHttp + 104, 330);
  FBtnCreerLiaisons = bouton(page, u"BtnCreerLiaisons", FFrameConfig->CaptionBtnCreerLiaisons(), cMargeConfigHttp + 530,
                             cMargeConfigHttp + 103, 230);
  FBtnListerCertificats = bouton(page, u"BtnListerCertificats", u"MY", cMargeConfigHttp + 768, cMargeConfigHttp + 103, 110);
  libelle(page, FFrameConfig->TitreColonne(2) + u" | " + FFrameConfig->TitreColonne(3), cMargeConfigHttp, cMargeConfigHttp + 136, 400);
  FListeLiaisons = NouveauControleEcran<TMKSkinMemo>(this, page, u"ListeLiaisons", cMargeConfigHttp,
                                                     cMargeConfigHttp + 158, 640, 140);
  FListeLiaisons->SetReadOnly(true);
  FEditNumeroLiaison = edit(page, u"EditNumeroLiaison", cMargeConfigHttp + 648, cMargeConfigHttp + 158, 50);
  FBtnAfficherCertificat = bouton(page, u"BtnAfficherCertificat", LoadResString(rsColonneCertificat), cMargeConfigHttp + 706,
                                  cMargeConfigHttp + 157, 170);
  FBtnSupprimerLiaison = bouton(page, u"BtnSupprimerLiaison", u"X", cMargeConfigHttp + 706, cMargeConfigHttp + 185, 170);

  // Proxy.
  page = FPages[2];
  libelle(page, LoadResString(rsExplicationProxy), cMargeConfigHttp, cMargeConfigHttp, largeur);
  FLibelleProxyWinHttp = libelle(page, LoadResString(rsGroupeProxyWinHttp), cMargeConfigHttp, cMargeConfigHttp + 24, largeur);
  FCbAccesDirect = NouveauControleEcran<TMKSkinCheckBox>(this, page, u"cbWinHttpAccesDirect", cMargeConfigHttp,
                                                         cMargeConfigHttp + 48, 400, 17);
  FCbAccesDirect->SetCaption(LoadResString(rsAccesDirect));
  libelle(page, LoadResString(rsLibelleServeurProxy), cMargeConfigHttp, cMargeConfigHttp + 72, 390);
  FEditProxy = edit(page, u"EditProxy", cMargeConfigHttp + 394, cMargeConfigHttp + 72, 400);
  libelle(page, LoadResString(rsLibelleExceptionsProxy), cMargeConfigHttp, cMargeConfigHttp + 98, 390);
  FEditProxyBypass = edit(page, u"EditProxyBypass", cMargeConfigHttp + 394, cMargeConfigHttp + 98, 400);
  FBtnModifierProxy = bouton(page, u"btnModifierConfigWinHttp", LoadResString(rsBoutonEnregistrerProxy), cMargeConfigHttp + 394,
                             cMargeConfigHttp + 126, 200);
  libelle(page, LoadResString(rsGroupeProxyWinINet), cMargeConfigHttp, cMargeConfigHttp + 160, largeur);
  FLibelleProxyUtilisateur = libelle(page, Chaine(), cMargeConfigHttp, cMargeConfigHttp + 184, largeur);

  FBtnImporter->OnClick = [this] {
    Executer([this] {
      Chaine motDePasse = FEditMotDePasse->Text();
      FEditMotDePasse->SetText(Chaine());
      try {
        FFrameConfig->ImporterCertificats(FEditNomFichier->Text(), motDePasse);
      } catch (...) {
        EffacerSecret(motDePasse);
        throw;
      }
      EffacerSecret(motDePasse);
    });
  };
  FBtnCreerLiaisons->OnClick = [this] {
    Executer([this] {
      std::vector<uint8_t> empreinte;
      if (!FFrameConfig->SetPortIp(Trim(FEditPortIp->Text()))) {
        FConsole->Informer(Format(LoadResString(rsPortIpIncorrect), {FEditPortIp->Text()}));
      } else if (!LireEmpreinteHexa(Trim(FEditEmpreinte->Text()), empreinte)) {
        FConsole->Informer(Format(LoadResString(rsEmpreinteIncorrecte), {FEditEmpreinte->Text()}));
      } else {
        FFrameConfig->BtnCreerLiaisonsClick(empreinte);
      }
    });
  };
  FBtnListerCertificats->OnClick = [this] { Executer([this] { FFrameConfig->ListerCertificats(); }); };
  auto numeroLiaison = [this](size_t& AIndex) {
    int32_t numero = 0;
    if (!TryStrToInt(Trim(FEditNumeroLiaison->Text()), numero) || numero < 1 ||
        static_cast<size_t>(numero) > FFrameConfig->Liaisons().size()) {
      FConsole->Informer(Format(LoadResString(rsNumeroLiaisonIncorrect), {FEditNumeroLiaison->Text()}));
      return false;
    }
    AIndex = static_cast<size_t>(numero - 1);
    return true;
  };
  FBtnAfficherCertificat->OnClick = [this, numeroLiaison] {
    Executer([this, numeroLiaison] {
      size_t index = 0;
      if (numeroLiaison(index)) FFrameConfig->AfficherCertificat(index);
    });
  };
  FBtnSupprimerLiaison->OnClick = [this, numeroLiaison] {
    Executer([this, numeroLiaison] {
      size_t index = 0;
      if (numeroLiaison(index)) FFrameConfig->ListeLiaisonsSurSuppression(index);
    });
  };
  FCbAccesDirect->OnClick = [this] {
    if (FAffichage) return;
    FFrameConfig->SetAccesDirect(FCbAccesDirect->Checked());
    FFrameConfig->cbWinHttpAccesDirectClick();
    Afficher();
  };
  FBtnModifierProxy->OnClick = [this] {
    Executer([this] {
      FFrameConfig->SetProxy(Trim(FEditProxy->Text()));
      FFrameConfig->SetProxyBypass(Trim(FEditProxyBypass->Text()));
      FFrameConfig->btnModifierConfigWinHttpClick();
    });
  };
  // Only the administrator changes the machine's settings.
  for (TWinControl* controle : std::initializer_list<TWinControl*>{
           FBtnImporter, FBtnCreerLiaisons, FBtnSupprimerLiaison, FCbAccesDirect, FBtnModifierProxy})
    controle->SetEnabled(FFrameConfig->EstAdministrateur());
  SetOngletActif(0);
  Afficher();
}

TFicheConfigHttpSkinnee::~TFicheConfigHttpSkinnee() {
  // The frame writes to the console until it goes.
  FFrameConfig.reset();
}

std::unique_ptr<TFicheConfigHttpSkinnee> TFicheConfigHttpSkinnee::Nouvelle(TEnvironnementConfigHttp AEnvironnement) {
  auto fiche = std::make_unique<TFicheConfigHttpSkinnee>(nullptr, std::move(AEnvironnement));
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) skins->AppliquerSkin(fiche.get(), 1);
  return fiche;
}

void TFicheConfigHttpSkinnee::DefinirUrlAReserver(const Chaine& AUrl) { FFrameConfig->DefinirUrlAReserver(AUrl); }

void TFicheConfigHttpSkinnee::SetOngletActif(int32_t AOnglet) {
  if (AOnglet < 0 || AOnglet > 2) return;
  FOngletActif = AOnglet;
  for (int32_t i = 0; i < 3; ++i) {
    FPages[i]->SetVisible(i == AOnglet);
    FBoutonsOnglets[i]->SetDown(i == AOnglet);
  }
}

void TFicheConfigHttpSkinnee::Executer(const std::function<void()>& AAction) {
  FConsole->Texte.clear();
  try {
    AAction();
  } catch (const Exception& E) {
    FConsole->Informer(E.Message());
  }
  // What the action described (a certificate, the store), under the tabs.
  if (!FConsole->Texte.empty()) FDetails->SetText(FConsole->Texte);
}

void TFicheConfigHttpSkinnee::Afficher() {
  FAffichage = true;
  Chaine reservations;
  for (size_t i = 0; i < FFrameConfig->Reservations().size(); ++i)
    reservations += FFrameConfig->Reservations()[i].PrefixeUrl + u" | " + FFrameConfig->Droits()[i] + u"\r\n";
  FListeReservations->SetText(reservations);
  Chaine liaisons;
  for (size_t i = 0; i < FFrameConfig->Liaisons().size(); ++i)
    liaisons += IntToStr(static_cast<int32_t>(i + 1)) + u". " + FFrameConfig->Liaisons()[i].MasqueReseau + u" | " +
                FFrameConfig->Liaisons()[i].NomCertificat + u"\r\n";
  FListeLiaisons->SetText(liaisons);
  FEditPortIp->SetText(FFrameConfig->PortIp());
  FLibelleProxyWinHttp->SetCaption(
      LoadResString(rsGroupeProxyWinHttp) +
      (FFrameConfig->GroupeProxyActif()
           ? (FFrameConfig->ProxyDefini() ? Chaine() : u" : " + LoadResString(rsProxyNonDefini))
           : u" : " + FFrameConfig->ErreurProxy()));
  FCbAccesDirect->SetChecked(FFrameConfig->AccesDirect());
  FEditProxy->SetText(FFrameConfig->Proxy());
  FEditProxyBypass->SetText(FFrameConfig->ProxyBypass());
  for (TWinControl* controle : std::initializer_list<TWinControl*>{FEditProxy, FEditProxyBypass})
    controle->SetEnabled(FFrameConfig->GroupeProxyActif() && !FFrameConfig->AccesDirect());
  const Chaine vide = LoadResString(rsVide);
  FLibelleProxyUtilisateur->SetCaption(
      LoadResString(rsLibelleServeurProxy) + u" " + (FFrameConfig->IEProxy().empty() ? vide : FFrameConfig->IEProxy()) +
      u"    " + LoadResString(rsLibelleExceptionsProxy) + u" " +
      (FFrameConfig->IEProxyBypass().empty() ? vide : FFrameConfig->IEProxyBypass()));
  FAffichage = false;
}
