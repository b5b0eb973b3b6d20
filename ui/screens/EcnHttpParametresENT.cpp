#include "ui/screens/EcnHttpParametresENT.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "foundation/MotDePasseCrypte.h"
#include "http/AdminConfigHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/MessagesAvecDelai.h"
#include "link/ServeurHttpLien.h"
#include "platform/AdressesIPv4.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/Requetes_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "shell/CustomJournal.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "ui/kit/BipSonore.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/MenuUtilitaires.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/FicheConfigClientCas.h"
#include "ui/screens/FicheConfigHttpSkinnee.h"
#include "ui/screens/FicheTestAuthCas.h"
#include "ui/screens/ConstructionEcran.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"
#include "web/ClientCasViramel.h"
#include "web/GettersServeurHttp.h"
#include "web/ParametresENT.h"
#include "web/PortsAdminServeurHttp.h"

MK_DEFINIR_CLASSE(TFicheParametresENT, TMKSkinFrame, nullptr)

namespace {

constexpr int32_t cLargeurCadreENT = 740;
constexpr int32_t cMargeENT = 8;
constexpr int32_t cLargeurPanneauENT = cLargeurCadreENT - 2 * cMargeENT;
constexpr int32_t cLongueurMotDePasseENT = 12;
constexpr int32_t cLongueurAdresseProxyENT = 15;
constexpr int32_t cLongueurIpPubliqueENT = 254;
constexpr int32_t cLongueurIdentifiantENT = 32;
constexpr int32_t cLongueurAdressesENTENT = 255;
constexpr const char16_t* cNomColonneProxyENT = u"ColAdressesProxyCASAutorises";
// What a password field shows while a secret is stored: a mark, never the
// secret itself.
constexpr const char16_t* cMarqueSecretENT = u"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";
constexpr TColor cRougeENT = 0x0000FF;

// The path every CAS parameter record of the frame carries.
const Chaine& BaseUrlCasENT() {
  static const Chaine base(TParametresENT::cBaseUrlCas);
  return base;
}

bool EstClientCasENT() { return static_cast<bool>(GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas); }

void InformationENT(const Chaine& AMessage) {
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AMessage, Chaine(), GBM_Information, BM_Fermer);
}

// A check box or radio button set by code without reporting it as a click.
void CocherSansEvenementENT(TMKCustomCBRB& ACase, bool ACoche) {
  const bool chargement = ACase.Loading();
  ACase.SetLoading(true);
  ACase.SetChecked(ACoche);
  ACase.SetLoading(chargement);
}

// AControle and every control inside it.
void ActiverToutENT(TControl& AControle, bool AActif) {
  AControle.SetEnabled(AActif);
  if (auto* fenetre = dynamic_cast<TWinControl*>(&AControle))
    for (int32_t i = 0; i < fenetre->ControlCount(); ++i) ActiverToutENT(*fenetre->Controls(i), AActif);
}

Chaine AdresseIPPosteParDefautENT() { return TFicheParametres::AdresseIPPoste(); }

void OuvrirConfigHttpParDefautENT(const Chaine& ACaption, const Chaine& AUrl) {
  std::unique_ptr<TFicheConfigHttpSkinnee> fiche = TFicheConfigHttpSkinnee::Nouvelle(TEnvironnementConfigHttp::Machine());
  fiche->SetCaption(ACaption);
  fiche->DefinirUrlAReserver(AUrl);
  fiche->ShowModal();
}

// The labels of the identifier lists, per resource.
const TResourceString* const kLibellesIdentifiantsENT[3] = {&rsEntIdentifiantProfesseur, &rsEntIdentifiantParent,
                                                         &rsEntIdentifiantEleve};
const TResourceString* const kPublierEspacesENT[3] = {&rsEntPublierProfesseurs, &rsEntPublierParents,
                                                   &rsEntPublierEleves};
const TResourceString* const kIdentifiantsNatifsENT[3] = {&rsEntNUMEN, &rsEntNomPrenomINE, &rsEntCodeINE};

}  // namespace

TFicheParametresENT::TExecuterTestAuthCas TFicheParametresENT::ExecuterTestAuthCas = &FicheTestAuthCas::Executer;
TFicheParametresENT::TExecuterConfigClientCas TFicheParametresENT::ExecuterConfigClientCas =
    &TFicheConfigClientCas::Executer;
TFicheParametresENT::TOuvrirConfigHttp TFicheParametresENT::OuvrirConfigHttp = &OuvrirConfigHttpParDefautENT;
TFicheParametresENT::TAdresseIPPoste TFicheParametresENT::AdresseIPPoste = &AdresseIPPosteParDefautENT;

TFicheParametresENT::TFicheParametresENT(TComponent* AOwner) : TMKSkinFrame(AOwner) {}

TFicheParametresENT::~TFicheParametresENT() = default;

TFicheParametresENT* TFicheParametresENT::Creer(TComponent* AOwner, TWinControl* AParent,
                                                const IPtr<IGestionParametresENT>& AParametresENT,
                                                const IPtr<IGestionPublicationServeurHttp>& APublication,
                                                TMKbsSkinData* ASkinData) {
  auto* cadre = new TFicheParametresENT(AOwner);
  cadre->FGestionParametresENT = AParametresENT;
  cadre->FGestionPublication = APublication;
  if (AParent != nullptr) cadre->SetParent(AParent);
  if (ASkinData != nullptr) cadre->SetMKSkinData(ASkinData);
  cadre->MKSkinFrameCreate();
  return cadre;
}

TMKSkinPanel* TFicheParametresENT::QeLPanelIpPublique() const { return FQeLPanelIpPublique; }
TMKSkinPanel* TFicheParametresENT::QeLPanelIdentifiantWS() const { return FQeLPanelIdentifiantWS; }
TMKSkinPanel* TFicheParametresENT::QeLPanelAdresseIPENTWS() const { return FQeLPanelAdresseIPENTWS; }
TControl* TFicheParametresENT::TexteChangeIdMdPAdresseWS() const { return FTexteChangeIdMdPAdresseWS; }

// ---- Building

namespace {

TLibelleEcran* LibelleENT(TComponent* AOwner, TWinControl* AParent, const TResourceString& ATexte, int32_t ALeft,
                       int32_t ATop, int32_t AWidth = 0) {
  auto* libelle = new TLibelleEcran(AOwner);
  libelle->SetParent(AParent);
  libelle->SetCaption(LoadResString(ATexte));
  libelle->SetBounds(ALeft, ATop, AWidth > 0 ? AWidth : LargeurTexte(libelle->Font(), libelle->Caption()) + 2, 21);
  return libelle;
}

TMKSkinPanel* PanneauENT(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ATop, int32_t AHeight) {
  return PanneauEcran(AOwner, AParent, ANom, cMargeENT, ATop, cLargeurPanneauENT, AHeight);
}

TMKbsSkinEdit* ChampLectureENT(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft, int32_t ATop,
                            int32_t AWidth) {
  auto* champ = NouveauControleEcran<TMKbsSkinEdit>(AOwner, AParent, ANom, ALeft, ATop, AWidth, 21);
  champ->SetReadOnly(true);
  return champ;
}

}  // namespace

void TFicheParametresENT::Construire() {
  Name = u"FicheParametresENT";
  SetColor(0xFFFFFF);
  FPanelTitre = PanelTitreCadre(this, Chaine());
  FPanelTitre->SetBoutonConfiguration(true);
  FPanelTitre->OnBoutonConfigurationClick = [this] { btnConfigurerAuthCasClick(); };
  FLabelTitre = new TLibelleEcran(this);
  FLabelTitre->Name = u"LabelTitre";
  FLabelTitre->SetParent(FPanelTitre);
  FLabelTitre->SetBounds(cMargeENT, 1, cLargeurCadreENT - 80, 22);
  TFont gras = FLabelTitre->Font();
  gras.Style.Inclure(fsBold);
  FLabelTitre->SetFont(gras);

  int32_t haut = 24 + cMargeENT;
  FComboBoxIntegration =
      NouveauControleEcran<TMKbsSkinComboBox>(this, this, u"MKbsSkinComboBoxIntegration", cMargeENT, haut, 280, 21);
  FComboBoxIntegration->SetStyle(TComboBoxStyle::csDropDownList);
  FCbActiverAuth = NouveauControleEcran<TMKSkinCheckBox>(this, this, u"cbActiverAuth", 300, haut + 2, 250, 17);
  FCbActiverAuth->OnClick = [this] { SurClickActivationAuthorisation(); };
  haut += 21 + 4;
  FLbEditionImpossible =
      NouveauControleEcran<TLibelleEcran>(this, this, u"lbEditionImpossible", cMargeENT, haut, cLargeurPanneauENT, 21);
  TFont rouge = FLbEditionImpossible->Font();
  rouge.Color = cRougeENT;
  rouge.Style.Inclure(fsBold);
  FLbEditionImpossible->SetFont(rouge);
  haut += 21;
  FLblInfoENT = NouveauControleEcran<TLibelleEcran>(this, this, u"lblInfoENT", cMargeENT, haut, cLargeurPanneauENT, 21);
  haut += 21 + 4;

  ConstruireRelais(haut);
  ConstruireClientCAS(haut);
  ConstruireSansCAS(haut);
  SetBounds(0, 0, cLargeurCadreENT,
            haut + std::max({FPanelRelais->Height(), FPanelClientCAS->Height(), FPanelParametresENT->Height()}) +
                cMargeENT);
}

void TFicheParametresENT::ConstruireRelais(int32_t AHaut) {
  FPanelRelais = PanneauENT(this, this, u"PanelRelais", AHaut, 360);
  FPanelOptionsRelais = PanneauENT(this, FPanelRelais, u"PanelOptionsRelais", 0, 84);
  FPanelOptionsRelais->SetLeft(0);
  const int32_t largeur = cLargeurPanneauENT - 16;
  FCheckBoxAutorisesAccesDirect = NouveauControleEcran<TMKSkinCheckBox>(
      this, FPanelOptionsRelais, u"CheckBoxAutorisesAccesDirect", 8, 2, largeur, 17);
  FCheckBoxLogsCAS =
      NouveauControleEcran<TMKSkinCheckBox>(this, FPanelOptionsRelais, u"CheckBoxLogsCAS", 8, 22, largeur, 17);
  FCheckBoxLogsEchecsUniquement = NouveauControleEcran<TMKSkinCheckBox>(
      this, FPanelOptionsRelais, u"CheckBoxLogsEchecsUniquement", 24, 42, largeur - 16, 17);
  FCheckBoxDesactivationCryptageSSO = NouveauControleEcran<TMKSkinCheckBox>(
      this, FPanelOptionsRelais, u"CheckBoxDesactivationCryptageSSO", 8, 62, largeur, 17);
  FGroupeCle = NouveauControleEcran<TMKSkinGroupBox>(this, FPanelRelais, u"GroupeCle", 0, 88, cLargeurPanneauENT, 78);
  FTexteCle =
      NouveauControleEcran<TLibelleEcranMultiligne>(this, FGroupeCle, u"TexteCle", 8, 2, cLargeurPanneauENT - 24, 17);
  FPasswordViramelSSO =
      NouveauControleEcran<TMKbsSkinPasswordEdit>(this, FGroupeCle, u"QeLPanel_PasswordViramelSSO", 8, 22, 160, 21);
  FGroupeAdresses =
      NouveauControleEcran<TMKSkinGroupBox>(this, FPanelRelais, u"GroupeAdresses", 0, 172, cLargeurPanneauENT, 184);
  FTexteAdresses = NouveauControleEcran<TLibelleEcranMultiligne>(this, FGroupeAdresses, u"TexteAdresses", 8, 2,
                                                                 cLargeurPanneauENT - 24, 17);
  FListeProxyCASAutorises =
      NouveauControleEcran<TMKSkinListe>(this, FGroupeAdresses, u"ListeProxyCASAutorises", 8, 22, 320, 130);
  CreerMenuListeProxyCAS();

  FCheckBoxAutorisesAccesDirect->OnClick = [this] { CheckBoxAutoriserAccesDirectClick(); };
  FCheckBoxLogsCAS->OnClick = [this] { CheckBoxLogsCASClick(); };
  FCheckBoxLogsEchecsUniquement->OnClick = [this] { CheckBoxLogsEchecsUniquementClick(); };
  // Only the user's own click on this one counts: it is checked by code
  // without reporting it (CocherSansEvenementENT).
  FCheckBoxDesactivationCryptageSSO->OnClick = [this] { CheckBoxDesactivationCryptageSSOMouseUp(); };
  FPasswordViramelSSO->OnClick = [this] { QeLPanelMotDePasseViramelSSOClick(); };
  FPasswordViramelSSO->OnExit = [this] { QeLPanelMotDePasseViramelSSOExit(); };
  FPasswordViramelSSO->OnChange = [this] {
    if (FRemplissageSecrets == 0) FCleSaisie = true;
  };
  FPasswordViramelSSO->OnKeyDown = [this](int32_t& AKey, TShiftState) {
    char16_t c = AKey == kToucheEntree || AKey == kToucheEntreePave ? u'\r' : AKey == kToucheTab ? u'\t' : u'\0';
    if (c != u'\0') QeLPanelMotDePasseViramelSSOKeyPress(c);
  };
}

void TFicheParametresENT::ConstruireClientCAS(int32_t AHaut) {
  FPanelClientCAS = PanneauENT(this, this, u"MKPanelClientCAS", AHaut, 500);
  const int32_t largeur = cLargeurPanneauENT;
  FGroupeEcoute = NouveauControleEcran<TMKSkinGroupBox>(this, FPanelClientCAS, u"GroupeEcoute", 0, 0, largeur, 156);
  FRbHttps = NouveauControleEcran<TMKSkinRadioButton>(this, FGroupeEcoute, u"rbHttps", 8, 2, 260, 17);
  FTexteHttps =
      NouveauControleEcran<TLibelleEcranMultiligne>(this, FGroupeEcoute, u"TexteHttps", 26, 20, largeur - 44, 30);
  FRbHttp = NouveauControleEcran<TMKSkinRadioButton>(this, FGroupeEcoute, u"rbHttp", 8, 52, 260, 17);
  FTexteHttp =
      NouveauControleEcran<TLibelleEcranMultiligne>(this, FGroupeEcoute, u"TexteHttp", 26, 70, largeur - 44, 30);
  FLabelPort = LibelleENT(this, FGroupeEcoute, rsEntPort, 8, 104);
  FEdPortIp = NouveauControleEcran<TMKbsSkinNumericEdit>(this, FGroupeEcoute, u"edPortIp", 60, 104, 60, 21);
  FEdPortIp->SetBornes(0, 65535);
  FBtnReserverUrl = NouveauControleEcran<TMKbsSkinButton>(this, FGroupeEcoute, u"btnReserverUrl", 130, 102, 440, 25);

  auto* groupe =
      NouveauControleEcran<TMKSkinGroupBox>(this, FPanelClientCAS, u"GroupeAuthentification", 0, 162, largeur, 334);
  groupe->SetCaption(LoadResString(rsEntParametresAuthentification));
  FPanelUrlCAS = PanneauENT(this, groupe, u"PanelUrlCAS", 0, 270);
  FPanelUrlCAS->SetBounds(4, 2, largeur - 16, 270);
  const int32_t gaucheChamp = 240;
  const int32_t largeurChamp = largeur - 16 - gaucheChamp - 8;
  int32_t y = 0;
  auto ligne = [&](const TResourceString& ATexte, const Chaine& ANom, bool ALecture) {
    LibelleENT(this, FPanelUrlCAS, ATexte, 4, y, gaucheChamp - 8);
    TMKbsSkinEdit* champ =
        ALecture ? ChampLectureENT(this, FPanelUrlCAS, ANom, gaucheChamp, y, largeurChamp)
                 : NouveauControleEcran<TMKbsSkinEdit>(this, FPanelUrlCAS, ANom, gaucheChamp, y, largeurChamp, 21);
    y += 25;
    return champ;
  };
  FEdUrlServeurCas = ligne(rsEntUrlServeurCas, u"edUrlServeurCas", false);
  FEdUrlAuthServeurCas = ligne(rsEntPourAuthentification, u"edUrlAuthServeurCas", true);
  FEdUrlValidServeurCas = ligne(rsEntPourValidation, u"edUrlValidServeurCas", true);
  FEdUrlPublique = ligne(rsEntUrlPublique, u"edUrlPublique", false);
  FEdConfigServeurCas = ligne(rsEntUrlConfigServeurCas, u"edConfigServeurCas", true);
  FTexteModifierAdresse = NouveauControleEcran<TLibelleEcranMultiligne>(this, FPanelUrlCAS, u"TexteModifierAdresse", 4,
                                                                        y, largeur - 32, 30);
  y += 32;
  FCbUrlClientCasExplicite = NouveauControleEcran<TMKSkinCheckBox>(this, FPanelUrlCAS, u"cbUrlClientCasExplicite", 4,
                                                                   y + 2, gaucheChamp - 8, 17);
  FEdUrlClientCas =
      NouveauControleEcran<TMKbsSkinEdit>(this, FPanelUrlCAS, u"edUrlClientCas", gaucheChamp, y, largeurChamp, 21);
  y += 25;
  FCbUsurperUrlClientCas =
      NouveauControleEcran<TMKSkinCheckBox>(this, FPanelUrlCAS, u"cbUsurperUrlClientCas", 4, y, largeur - 32, 17);
  y += 21;
  FCbLoginDirect = NouveauControleEcran<TMKSkinCheckBox>(this, FPanelUrlCAS, u"cbLoginDirect", 4, y, largeur - 32, 17);
  y += 21;
  FEdUrlLoginDirect = ChampLectureENT(this, FPanelUrlCAS, u"edUrlLoginDirect", gaucheChamp, y, largeurChamp);
  FBtnTester = NouveauControleEcran<TMKbsSkinButton>(this, groupe, u"btnTester", 0, 274, 300, 25);
  // 10 pixels from the right edge of its group.
  FBtnTester->SetLeft(groupe->ClientWidth() - FBtnTester->Width() - 10);

  FRbHttps->GroupeIndex = 1;
  FRbHttp->GroupeIndex = 1;
  FRbHttps->OnClick = [this] { rbHttpsClick(); };
  FRbHttp->OnClick = [this] { rbHttpClick(); };
  for (TMKbsSkinEdit* champ : {static_cast<TMKbsSkinEdit*>(FEdPortIp), FEdUrlPublique, FEdUrlServeurCas, FEdUrlClientCas})
    champ->OnChange = [this] { SurModificationParametre(); };
  for (TMKSkinCheckBox* boite : {FCbLoginDirect, FCbUrlClientCasExplicite})
    boite->OnClick = [this] { SurModificationParametre(); };
  FBtnReserverUrl->OnClick = [this] { btnReserverUrlClick(); };
  FBtnTester->OnClick = [this] { btnTesterClick(); };
}

void TFicheParametresENT::ConstruireSansCAS(int32_t AHaut) {
  FPanelParametresENT = PanneauENT(this, this, u"PanelParametresENT", AHaut, 330);
  TWinControl* p = FPanelParametresENT;
  TLibelleEcran* prive = LibelleENT(this, p, rsEntAdressePrivee, 4, 2);
  FLabelValeurAdresseIPWS = NouveauControleEcran<TLibelleEcran>(this, p, u"LabelValeurAdresseIPWS",
                                                                prive->Left() + prive->Width(), 2, 110, 21);
  TFont gras = FLabelValeurAdresseIPWS->Font();
  gras.Style.Inclure(fsBold);
  FLabelValeurAdresseIPWS->SetFont(gras);
  TLibelleEcran* portPrive = LibelleENT(this, p, rsEntNumeroPort, 560, 2);
  FPortHttpWS = NouveauControleEcran<TMKbsSkinNumericEdit>(this, p, u"PortHttpWS", 640, 2, 60, 21);
  TLibelleEcran* publique = LibelleENT(this, p, rsEntAdressePublique, 4, 28);
  FQeLPanelIpPublique = ChampEnPlaceEcran(this, p, u"QeLPanelIpPublique", publique->Left() + publique->Width(), 28,
                                          550 - publique->Left() - publique->Width(), 21);
  TLibelleEcran* portPublic = LibelleENT(this, p, rsEntNumeroPort, 560, 28);
  FPortIPPublique = NouveauControleEcran<TMKbsSkinNumericEdit>(this, p, u"PortIPPublique", 640, 28, 60, 21);
  static const char16_t* const kNomsCases[3] = {u"CheckBoxPublierEspaceProfesseurWS", u"CheckBoxPublierEspaceParentWS",
                                                u"CheckBoxPublierEspaceEleveWS"};
  static const char16_t* const kNomsListes[3] = {u"ComboBoxIdentifiantProfesseur", u"ComboBoxIdentifiantParent",
                                                 u"ComboBoxIdentifiantEleve"};
  for (int32_t r = 0; r < 3; ++r) {
    const int32_t y = 60 + r * 26;
    FCheckBoxPublierWS[r] = NouveauControleEcran<TMKSkinCheckBox>(this, p, kNomsCases[r], 4, y + 2, 220, 17);
    FLabelIdentifiant[r] = LibelleENT(this, p, *kLibellesIdentifiantsENT[r], 230, y, 240);
    FComboBoxIdentifiant[r] = NouveauControleEcran<TMKbsSkinComboBox>(this, p, kNomsListes[r], 475, y, 220, 21);
    FComboBoxIdentifiant[r]->SetStyle(TComboBoxStyle::csDropDownList);
  }
  FGroupeIdentificationENT =
      NouveauControleEcran<TMKSkinGroupBox>(this, p, u"GroupeIdentificationENT", 0, 140, cLargeurPanneauENT, 150);
  TWinControl* g = FGroupeIdentificationENT;
  LibelleENT(this, g, rsEntIdentifiant, 8, 2, 110);
  FQeLPanelIdentifiantWS = ChampEnPlaceEcran(this, g, u"QeLPanelIdentifiantWS", 120, 2, 220, 21);
  LibelleENT(this, g, rsEntMotDePasse, 8, 28, 110);
  FMotDePasseWS = NouveauControleEcran<TMKbsSkinPasswordEdit>(this, g, u"QeLPanelMotDePasseWS", 120, 28, 160, 21);
  TLibelleEcran* adresses = LibelleENT(this, g, rsEntAdresseIPENT, 8, 54);
  FQeLPanelAdresseIPENTWS =
      ChampEnPlaceEcran(this, g, u"QeLPanelAdresseIPENTWS", adresses->Left() + adresses->Width() + 4, 54,
                        cLargeurPanneauENT - 24 - adresses->Width() - 4, 21);
  FTexteChangeIdMdPAdresseWS = NouveauControleEcran<TLibelleEcranMultiligne>(this, g, u"TexteChangeIdMdPAdresseWS", 8,
                                                                             82, cLargeurPanneauENT - 24, 34);
  TFont rouge = FTexteChangeIdMdPAdresseWS->Font();
  rouge.Color = cRougeENT;
  FTexteChangeIdMdPAdresseWS->SetFont(rouge);
  FCheckBoxLogWebService =
      NouveauControleEcran<TMKSkinCheckBox>(this, p, u"CheckBoxLogWebService", 4, 298, cLargeurPanneauENT - 16, 17);
  (void)portPrive;
  (void)portPublic;

  FQeLPanelIpPublique->OnClick = [this] { QeLPanelIpPubliqueClick(); };
  FQeLPanelIpPublique->OnCaptionChange = [this] {
    if (FGestionParametresENT) FGestionParametresENT->SetAdressePubliqueEspaces(FQeLPanelIpPublique->Caption());
  };
  FQeLPanelIdentifiantWS->OnClick = [this] { QeLPanelIdentifiantWSClick(); };
  FQeLPanelIdentifiantWS->OnCaptionChange = [this] {
    if (FGestionParametresENT) FGestionParametresENT->SetLoginWebService(FQeLPanelIdentifiantWS->Caption());
  };
  FQeLPanelAdresseIPENTWS->OnClick = [this] { QeLPanelAdresseIPENTWSClick(); };
  FQeLPanelAdresseIPENTWS->OnCaptionChange = [this] {
    std::vector<Chaine> ecartees;
    const Chaine adresses = FiltrerAdressesENT(FQeLPanelAdresseIPENTWS->Caption(), ecartees);
    if (FGestionParametresENT) FGestionParametresENT->SetIPsAutoriseesSansCAS(adresses);
    FQeLPanelAdresseIPENTWS->AfficherTexte(adresses);
    // The parts that are no address are named, so that the administrator
    // knows the ENT's machine they stood for is not allowed.
    if (!ecartees.empty()) {
      Chaine liste;
      for (const Chaine& partie : ecartees) liste += (liste.empty() ? u"" : u", ") + (u"\"" + partie + u"\"");
      InformationENT(Format(LoadResString(rsEntAdressesEcartees), {liste}));
    }
  };
  FMotDePasseWS->OnClick = [this] { QeLPanelMotDePasseWSClick(); };
  FMotDePasseWS->OnExit = [this] { QeLPanelMotDePasseWSExit(); };
  FMotDePasseWS->OnChange = [this] {
    if (FRemplissageSecrets == 0) FMotDePasseWSSaisi = true;
  };
  FMotDePasseWS->OnKeyDown = [this](int32_t& AKey, TShiftState) {
    char16_t c = AKey == kToucheEntree || AKey == kToucheEntreePave ? u'\r' : AKey == kToucheTab ? u'\t' : u'\0';
    if (c != u'\0') QeLPanelMotDePasseWSKeyPress(c);
  };
  FCheckBoxLogWebService->OnClick = [this] { CheckBoxLogWebServiceClick(); };
  for (int32_t r = 0; r < 3; ++r) FCheckBoxPublierWS[r]->OnClick = [this, r] { CheckBoxPublierEspaceWSClick(r); };
}

void TFicheParametresENT::MKSkinFrameCreate() {
  // 1. The managers, and the rights of the program.
  if (!FGestionParametresENT) FGestionParametresENT = GestionParametresENT();
  if (!FGestionPublication) FGestionPublication = GestionPublicationServeurHttp();
  FGestionServeurHttp = GestionServeurHttp();
  // No elevation to ask for here: the reservation window opens in-process
  // whatever the rights.
  FEstAdministrateur = EstAdministrateurWindows();
  Construire();

  // 2. Visibility.
  FCbUsurperUrlClientCas->SetVisible(static_cast<bool>(GOptionsCommunProduitsServeurHttp.PermettreUsurpationUrlClientCas));
  FPanelRelais->SetVisible(!EstClientCasENT());
  FPanelClientCAS->SetVisible(EstClientCasENT());
  FPanelParametresENT->Hide();
  FRemplacerMotDePasseWS = false;
  FRemplacerCleChiffrement = false;

  // 3. Texts.
  FPanelTitre->SetCaption(Chaine());
  FLabelTitre->SetCaption(LoadResString(rsEntTitre));
  FLblInfoENT->SetCaption(LoadResString(rsEntInfoENT));
  FTexteCle->SetCaption(LoadResString(rsEntTexteCle));
  FTexteAdresses->SetCaption(LoadResString(rsEntTexteAdresses));
  FCbActiverAuth->SetCaption(LoadResString(rsEntActiverAuth));
  FLbEditionImpossible->SetCaption(LoadResString(rsEntEditionImpossible));
  FCheckBoxAutorisesAccesDirect->SetCaption(LoadResString(rsEntAccesDirect));
  FCheckBoxLogsCAS->SetCaption(LoadResString(rsEntLogsCAS));
  FCheckBoxLogsEchecsUniquement->SetCaption(LoadResString(rsEntLogsEchecsUniquement));
  FGroupeCle->SetCaption(LoadResString(rsEntCleChiffrement));
  FGroupeAdresses->SetCaption(LoadResString(rsEntListeAdressesAutorisees));
  for (int32_t r = 0; r < 3; ++r) FCheckBoxPublierWS[r]->SetCaption(LoadResString(*kPublierEspacesENT[r]));
  FGroupeIdentificationENT->SetCaption(LoadResString(rsEntIdentificationENT));
  FTexteChangeIdMdPAdresseWS->SetCaption(LoadResString(rsEntTexteChangeIdMdP));
  FCheckBoxLogWebService->SetCaption(LoadResString(rsEntLogWebService));
  FLabelValeurAdresseIPWS->SetCaption(AdresseIPPoste());

  // 4. The "sans CAS" controls, the mode list and the identifier lists.
  if (FGestionParametresENT) {
    IGestionParametresENT& ent = *FGestionParametresENT;
    FPortHttpWS->SetText(ent.GetPortPriveWebService());
    for (int32_t r = 0; r < 3; ++r)
      FCheckBoxPublierWS[r]->SetChecked(ent.GetPublierRessource(static_cast<TypeRessourceENT>(r)));
    FQeLPanelIpPublique->AfficherTexte(ent.GetAdressePubliqueEspaces());
    FQeLPanelAdresseIPENTWS->AfficherTexte(ent.GetIPsAutoriseesSansCAS());
    FCheckBoxLogWebService->SetChecked(ent.GetLogTotalWebService());
    FPortIPPublique->SetText(ent.GetPortPublicEspaces());
  }
  FPortHttpWS->OnChange = [this] { PortHttpWSChange(); };
  FPortIPPublique->OnChange = [this] { PortIPPubliqueChange(); };
  FComboBoxIntegration->SetItems({LoadResString(rsEntIntegrationAvecCAS), LoadResString(rsEntIntegrationSansCAS)});
  FComboBoxIntegration->SetItemIndex(0);
  FComboBoxIntegration->OnChange = [this] { MKbsSkinComboBoxIntegrationChange(); };
  for (int32_t r = 0; r < 3; ++r) {
    FComboBoxIdentifiant[r]->SetItems({LoadResString(*kIdentifiantsNatifsENT[r]), LoadResString(rsEntIdentifiantViramel)});
    const uint32_t genre =
        FGestionParametresENT ? FGestionParametresENT->GetTypeIdentifiantRessource(static_cast<TypeRessourceENT>(r)) : 0;
    FComboBoxIdentifiant[r]->SetItemIndex(genre < 2 ? static_cast<int32_t>(genre) : -1);
    FComboBoxIdentifiant[r]->OnChange = [this, r] { ComboBoxIdentifiantChange(r); };
  }

  // 5. The relay's boxes; the cipher's only with the server's debug option.
  if (FGestionParametresENT) {
    FCheckBoxAutorisesAccesDirect->SetChecked(FGestionParametresENT->GetAccesDirectAuxEspaces());
    FCheckBoxLogsCAS->SetChecked(FGestionParametresENT->GetActivationLogCAS());
    FCheckBoxLogsEchecsUniquement->SetChecked(FGestionParametresENT->GetLogEchecUniquement());
  }
  FCheckBoxLogsEchecsUniquement->Hide();
  FCheckBoxDesactivationCryptageSSO->Hide();
  if (static_cast<bool>(GOptionsApplicationServeurHttp.Debug)) {
    FCheckBoxDesactivationCryptageSSO->Show();
    FCheckBoxDesactivationCryptageSSO->SetCaption(LoadResString(rsEntDesactivationCryptage));
    if (FGestionParametresENT)
      CocherSansEvenementENT(*FCheckBoxDesactivationCryptageSSO, FGestionParametresENT->GetDesactivationCryptage());
  }

  // 6.
  for (int32_t r = 0; r < 3; ++r) ActualiserIdentifiant(r);
  InitialiserListeProxyCAS();
  FCheckBoxLogsEchecsUniquement->SetEnabled(FCheckBoxLogsCAS->Checked());

  // 7. Both secrets: at most 12 characters, never shown.
  FPasswordViramelSSO->SetMaxLength(cLongueurMotDePasseENT);
  FMotDePasseWS->SetMaxLength(cLongueurMotDePasseENT);

  // 8. The CAS texts.
  FGroupeEcoute->SetCaption(LoadResString(rsEntParametresEcoute));
  FRbHttps->SetCaption(LoadResString(rsEntHttps));
  FTexteHttps->SetCaption(LoadResString(rsEntConseilHttps));
  FRbHttp->SetCaption(LoadResString(rsEntHttp));
  FTexteHttp->SetCaption(LoadResString(rsEntConseilHttp));
  FTexteModifierAdresse->SetCaption(LoadResString(rsEntModifierAdresseService));
  FCbUrlClientCasExplicite->SetCaption(LoadResString(rsEntAdressePersonnalisee));
  FCbUsurperUrlClientCas->SetCaption(LoadResString(rsEntUsurperUrlClientCas));
  FCbLoginDirect->SetCaption(LoadResString(rsEntLoginDirect));
  FBtnTester->SetCaption(LoadResString(rsEntTester));

  // 9. to 12.
  TypeParamAuthCas parametres;
  if (FGestionParametresENT) FGestionParametresENT->GetParamAuthCas(parametres);
  else Type_ParamAuthCas::CompleterParametres(parametres, BaseUrlCasENT());
  AfficherParamAuthCas(parametres);
  SynchroniserRechercheParIdProduit();
  ChoisirMode();
  AfficherModeIntegration();
  Actualiser();
  GererBoutonPoubelle();
}

// ---- Modes and enabling

bool TFicheParametresENT::EstIntegrationAvecCAS() const { return FComboBoxIntegration->ItemIndex() == 0; }
bool TFicheParametresENT::EstIntegrationSansCAS() const { return FComboBoxIntegration->ItemIndex() == 1; }

bool TFicheParametresENT::EstPublie() const { return FGestionPublication && FGestionPublication->GetPublicationActive(); }

void TFicheParametresENT::SynchroniserRechercheParIdProduit() {
  const bool recherche = FParamAuthCas.ActiverAuth && FParamAuthCas.ModePremiereConnexion == mpcChercherParIdProduit;
  try {
    TBaseXiTrv* base = BaseXiVlm::BaseXiTrvPubliee();
    if (base == nullptr || base->ParametresTachesAuto() == nullptr) return;
    TypeInfoExportCasIdProduit info = base->ParametresTachesAuto()->GetInfoExportCasIdProduit();
    if (static_cast<bool>(info.RechercheParIdProduit) == recherche) return;
    info.RechercheParIdProduit = Boolean(recherche);
    IPtr<IServiceParametresTachesAuto> service;
    ServiceTrv_ParametresTachesAuto::ServiceParametresTachesAuto(base->Services(), service);
    service->ModifierInfoExportCasIdProduit(info);
  } catch (...) {
    // The flag follows again at the next opening; the frame opens whatever
    // the main server answers.
  }
}

void TFicheParametresENT::ChoisirMode() {
  if (!FGestionParametresENT || !FGestionParametresENT->GetActivationSansCAS()) return;
  const bool avecCasActif = EstClientCasENT() ? FParamAuthCas.ActiverAuth : FGestionParametresENT->GetActivationCAS();
  if (!avecCasActif) FComboBoxIntegration->SetItemIndex(1);
}

void TFicheParametresENT::AfficherModeIntegration() {
  bool active = false;
  if (EstIntegrationSansCAS()) active = FGestionParametresENT && FGestionParametresENT->GetActivationSansCAS();
  else if (EstClientCasENT()) active = FParamAuthCas.ActiverAuth;
  else active = FGestionParametresENT && FGestionParametresENT->GetActivationCAS();
  CocherSansEvenementENT(*FCbActiverAuth, active);
  FPanelParametresENT->SetVisible(EstIntegrationSansCAS());
  FPanelRelais->SetVisible(EstIntegrationAvecCAS() && !EstClientCasENT());
  FPanelClientCAS->SetVisible(EstIntegrationAvecCAS() && EstClientCasENT());
  if (TMKFlatBoutonImage* bouton = FPanelTitre->BoutonConfigurationControle())
    bouton->SetEnabled(EstIntegrationAvecCAS() && EstClientCasENT() && FCbActiverAuth->Checked() && !EstPublie());
}

void TFicheParametresENT::Actualiser() {
  ActiverSaisiesSelonPublication(EstPublie());
  AfficherIdentificationENT();
  AfficherCleChiffrement();
}

void TFicheParametresENT::ActiverSaisiesSelonPublication(bool APublie) {
  const bool sansCasModifiable = !APublie && FGestionParametresENT && FGestionParametresENT->GetActivationSansCAS();
  const bool clientModifiable = !APublie && EstClientCasENT() && FParamAuthCas.ActiverAuth;
  const bool relaisModifiable =
      !APublie && !EstClientCasENT() && FGestionParametresENT && FGestionParametresENT->GetActivationCAS();

  FCbActiverAuth->SetEnabled(!APublie);
  FLbEditionImpossible->SetVisible(APublie);

  if (TMKFlatBoutonImage* bouton = FPanelTitre->BoutonConfigurationControle())
    bouton->SetEnabled(clientModifiable && EstIntegrationAvecCAS());
  // The panel, the URL panel, its labels and fields, shown greyed as a
  // whole; the test button needs a CAS server besides.
  ActiverToutENT(*FPanelClientCAS, clientModifiable);
  FBtnTester->SetEnabled(clientModifiable && !FParamAuthCas.UrlServeurCas.empty());

  FPanelRelais->SetEnabled(relaisModifiable);
  ActiverToutENT(*FPanelOptionsRelais, relaisModifiable);
  ActiverToutENT(*FGroupeCle, relaisModifiable);
  FGroupeAdresses->SetEnabled(relaisModifiable);
  FTexteAdresses->SetEnabled(relaisModifiable);
  FListeProxyCASAutorises->SetEnabled(relaisModifiable);
  if (relaisModifiable) {
    FListeProxyCASAutorises->SetQeLOptions({qeloCreation, qeloSuppression, qeloModification});
    FCheckBoxLogsEchecsUniquement->SetEnabled(FCheckBoxLogsCAS->Checked());
  } else {
    FListeProxyCASAutorises->SetQeLOptions({});
  }
  ChargerListeProxyCAS();

  ActiverToutENT(*FPanelParametresENT, sansCasModifiable);
  if (sansCasModifiable)
    for (int32_t r = 0; r < 3; ++r) ActualiserIdentifiant(r);
}

void TFicheParametresENT::MKbsSkinComboBoxIntegrationChange() {
  AfficherModeIntegration();
  Actualiser();
}

void TFicheParametresENT::SurClickActivationAuthorisation() {
  if (EstIntegrationSansCAS()) {
    CheckBoxActiverENTClick();
  } else if (!EstClientCasENT()) {
    CheckBoxActiverCASClick();
  } else {
    SurModificationParametre();
    Actualiser();
  }
}

void TFicheParametresENT::CheckBoxActiverCASClick() {
  if (FGestionParametresENT) FGestionParametresENT->SetActivationCAS(FCbActiverAuth->Checked());
  Actualiser();
}

void TFicheParametresENT::CheckBoxActiverENTClick() {
  if (FGestionParametresENT) {
    FGestionParametresENT->SetActivationSansCAS(FCbActiverAuth->Checked());
    // Both listeners cannot share a port: the web service moves.
    const Chaine port = FGestionParametresENT->GetPortPriveWebService();
    if (FCbActiverAuth->Checked() && FParamAuthCas.ActiverAuth && IntToStr(FParamAuthCas.PortIp) == port) {
      const Chaine nouveau = port == u"8080" ? u"8081" : u"8080";
      FPortHttpWS->SetText(nouveau);
      FGestionParametresENT->SetPortPriveWebService(nouveau);
    }
  }
  Actualiser();
}

// ---- The CAS parameters

TypeParamAuthCas TFicheParametresENT::LireParamAuthCas() const {
  TypeParamAuthCas p = FParamAuthCas;
  // The activation box shows the integrated client's only in its mode.
  if (EstIntegrationAvecCAS() && EstClientCasENT()) p.ActiverAuth = FCbActiverAuth->Checked();
  p.LoginDirect = FCbLoginDirect->Checked();
  p.UrlServeurCas = FEdUrlServeurCas->Text();
  p.Https = FRbHttps->Checked();
  p.PortIp = static_cast<uint16_t>(std::clamp(FEdPortIp->IntValue(), 0, 65535));
  p.UrlPublique = FEdUrlPublique->Text();
  p.UrlClientCas = FEdUrlClientCas->Text();
  p.UrlClientCasExplicite = FCbUrlClientCasExplicite->Checked();
  Type_ParamAuthCas::CompleterParametres(p, BaseUrlCasENT());
  return p;
}

void TFicheParametresENT::SurModificationParametre() {
  if (!FChargementTermine) return;
  const TypeParamAuthCas p = LireParamAuthCas();
  FParamAuthCas = p;
  if (TMKFlatBoutonImage* bouton = FPanelTitre->BoutonConfigurationControle()) bouton->SetEnabled(p.ActiverAuth);
  FPanelClientCAS->SetEnabled(p.ActiverAuth);
  FBtnTester->SetEnabled(p.ActiverAuth && !p.UrlServeurCas.empty());

  FEdUrlAuthServeurCas->SetText(Type_ParamAuthCas::URLAuthentificationCAS(p, u"/"));
  FEdUrlValidServeurCas->SetText(Type_ParamAuthCas::URLValidationCAS(p, u"/"));
  FEdConfigServeurCas->SetText(Type_ParamAuthCas::URLClientCAS(p));
  FEdUrlLoginDirect->SetText(Type_ParamAuthCas::URLAccesDirect(p));
  FBtnReserverUrl->SetCaption(Format(LoadResString(rsEntReserverUrl), {Type_ParamAuthCas::PrefixeReservation(p)}));
  FEdUrlClientCas->SetVisible(p.UrlClientCasExplicite);
  if (!p.UrlClientCasExplicite && FEdUrlClientCas->Text() != p.UrlClientCas) {
    // The computed address, from which a personalised one would start.
    FChargementTermine = false;
    FEdUrlClientCas->SetText(p.UrlClientCas);
    FChargementTermine = true;
  }
  if (FGestionParametresENT) FGestionParametresENT->SetParamAuthCas(p);
}

void TFicheParametresENT::AfficherParamAuthCas(const TypeParamAuthCas& AParametres) {
  FChargementTermine = false;
  FParamAuthCas = AParametres;
  if (EstIntegrationAvecCAS() && EstClientCasENT()) CocherSansEvenementENT(*FCbActiverAuth, AParametres.ActiverAuth);
  CocherSansEvenementENT(*FRbHttps, AParametres.Https);
  CocherSansEvenementENT(*FRbHttp, !AParametres.Https);
  FEdPortIp->SetText(IntToStr(AParametres.PortIp));
  FEdUrlServeurCas->SetText(AParametres.UrlServeurCas);
  FEdUrlPublique->SetText(AParametres.UrlPublique);
  CocherSansEvenementENT(*FCbUrlClientCasExplicite, AParametres.UrlClientCasExplicite);
  FEdUrlClientCas->SetText(AParametres.UrlClientCas);
  CocherSansEvenementENT(*FCbLoginDirect, AParametres.LoginDirect);
  FChargementTermine = true;
  SurModificationParametre();
}

void TFicheParametresENT::rbHttpsClick() {
  if (!FChargementTermine) return;
  const int32_t port = FEdPortIp->IntValue();
  if (port == 80 || port == 8080 || port == 8081) FEdPortIp->SetText(u"443");
  SurModificationParametre();
}

void TFicheParametresENT::rbHttpClick() {
  if (!FChargementTermine) return;
  if (FEdPortIp->IntValue() == 443) {
    Chaine port = u"80";
    if (FGestionPublication && FGestionPublication->GetPort() == u"80") {
      port = u"8080";
      if (FGestionParametresENT && FGestionParametresENT->GetActivationSansCAS() &&
          FGestionParametresENT->GetPortPriveWebService() == u"8080")
        port = u"8081";
    }
    FEdPortIp->SetText(port);
  }
  SurModificationParametre();
}

void TFicheParametresENT::btnReserverUrlClick() {
  const Chaine prefixe = Type_ParamAuthCas::PrefixeReservation(LireParamAuthCas());
  // No elevated relaunch on this system: the configuration window opens
  // here, administrator or not (it says itself what needs the rights).
  OuvrirConfigHttp(LoadResString(rsEntConfigurationHttpCas), prefixe);
}

void TFicheParametresENT::btnTesterClick() {
  const TypeParamAuthCas p = LireParamAuthCas();
  try {
    TClientCasViramel client(p, TCustomJournal::GetJournalParNom(u"ClientCas"), BaseXiVlm::BaseXiTrvPubliee());
    std::string prefixe;
    std::string remplacement;
    if (FCbUsurperUrlClientCas->Visible() && FCbUsurperUrlClientCas->Checked()) {
      prefixe = VersUtf8(p.UrlClientCas);
      remplacement = VersUtf8(Type_ParamAuthCas::CalculerUrlClientCas(p));
      if (prefixe == remplacement) prefixe.clear();
    }
    ExecuterTestAuthCas(client, prefixe, remplacement);
  } catch (const Exception& E) {
    // The client refuses parameters without a CAS server or a public
    // address: the administrator reads why.
    InformationENT(E.Message());
  }
}

void TFicheParametresENT::btnConfigurerAuthCasClick() {
  TypeParamAuthCas p = LireParamAuthCas();
  TypeInfoExportCasIdProduit export_;
  Chaine rne;
  TBaseXiTrv* base = BaseXiVlm::BaseXiTrvPubliee();
  if (base != nullptr) {
    if (TParametresTachesAuto* taches = base->ParametresTachesAuto()) export_ = taches->GetInfoExportCasIdProduit();
    if (TRequetesEtablissementBase* requetes = base->RequetesEtablissementBase()) requetes->NumeroRNEPrincipal(rne);
  }
  if (!ExecuterConfigClientCas(p, export_, rne)) return;
  Type_ParamAuthCas::CompleterParametres(p, BaseUrlCasENT());
  TypeParamAuthCas stocke = p;
  if (FGestionParametresENT) {
    FGestionParametresENT->SetParamAuthCas(p);
    FGestionParametresENT->GetParamAuthCas(stocke);
  }
  AfficherParamAuthCas(stocke);
  try {
    TRequetesEtablissementBase* requetes = base != nullptr ? base->RequetesEtablissementBase() : nullptr;
    TXiEtablissementBase* etablissements = base != nullptr ? base->XiEtablissementBase() : nullptr;
    if (requetes == nullptr || etablissements == nullptr) throw Exception(LoadResString(rsAdminAucuneBase));
    const uint32_t etablissement = requetes->EtablissementDeBase(etablissements->GetEtablissementPrincipal());
    if (etablissement == 0) throw Exception(LoadResString(rsAdminEtablissementPrincipalAbsent));
    IPtr<IServiceEtablissement> serviceEtablissement;
    ServiceTrv_Etablissement::ServiceEtablissement(base->Services(), serviceEtablissement);
    IPtr<IServiceParametresTachesAuto> serviceTaches;
    ServiceTrv_ParametresTachesAuto::ServiceParametresTachesAuto(base->Services(), serviceTaches);
    serviceEtablissement->ModifierNumeroRNE(etablissement, rne);
    serviceTaches->ModifierInfoExportCasIdProduit(export_);
  } catch (const Exception& E) {
    InformationENT(E.Message());
  }
}

// ---- The secrets

void TFicheParametresENT::ClickMotDePasse(TMKbsSkinPasswordEdit& AChamp, bool ARemplacer) {
  if (!AChamp.Text().empty() && !ARemplacer) return;
  ++FRemplissageSecrets;
  AChamp.SetText(Chaine());
  --FRemplissageSecrets;
  AChamp.SetFocus();
}

void TFicheParametresENT::QeLPanelMotDePasseViramelSSOClick() {
  ClickMotDePasse(*FPasswordViramelSSO, FRemplacerCleChiffrement);
}

void TFicheParametresENT::EnregistrerCle() {
  FRemplacerCleChiffrement = false;
  if (!FCleSaisie) return;
  TypeMotDePasseCrypte cle;
  cle.SetMotDePasse(FPasswordViramelSSO->Text());
  if (FGestionParametresENT) FGestionParametresENT->SetMotDePasseCAS(cle);
  AfficherCleChiffrement();
}

void TFicheParametresENT::QeLPanelMotDePasseViramelSSOExit() { EnregistrerCle(); }

void TFicheParametresENT::QeLPanelMotDePasseViramelSSOKeyPress(char16_t& AKey) {
  if (AKey == u'\r' || AKey == u'\t') EnregistrerCle();
}

void TFicheParametresENT::QeLPanelMotDePasseWSClick() { ClickMotDePasse(*FMotDePasseWS, FRemplacerMotDePasseWS); }

void TFicheParametresENT::EnregistrerMotDePasseWS() {
  FRemplacerMotDePasseWS = false;
  if (!FMotDePasseWSSaisi) return;
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(FMotDePasseWS->Text());
  if (FGestionParametresENT) FGestionParametresENT->SetMotDePasseWebService(motDePasse);
  AfficherIdentificationENT();
}

void TFicheParametresENT::QeLPanelMotDePasseWSExit() { EnregistrerMotDePasseWS(); }

void TFicheParametresENT::QeLPanelMotDePasseWSKeyPress(char16_t& AKey) {
  if (AKey == u'\r' || AKey == u'\t') EnregistrerMotDePasseWS();
}

void TFicheParametresENT::AfficherCleChiffrement() {
  ++FRemplissageSecrets;
  FPasswordViramelSSO->SetText(Chaine());
  FPasswordViramelSSO->SetTextHint(FGestionParametresENT && FGestionParametresENT->AvecMotDePasseCAS() ? cMarqueSecretENT
                                                                                                       : u"");
  --FRemplissageSecrets;
  FCleSaisie = false;
}

void TFicheParametresENT::AfficherIdentificationENT() {
  FQeLPanelIdentifiantWS->AfficherTexte(FGestionParametresENT ? FGestionParametresENT->GetLoginWebService() : Chaine());
  ++FRemplissageSecrets;
  FMotDePasseWS->SetText(Chaine());
  FMotDePasseWS->SetTextHint(FGestionParametresENT && FGestionParametresENT->AvecMotDePasseWebService() ? cMarqueSecretENT
                                                                                                       : u"");
  --FRemplissageSecrets;
  FMotDePasseWSSaisi = false;
}

void TFicheParametresENT::Refuser(const Chaine& AMessage) {
  Bip();
  InformationENT(AMessage);
}

// ---- The relay's boxes and list

void TFicheParametresENT::CheckBoxAutoriserAccesDirectClick() {
  if (FGestionParametresENT) FGestionParametresENT->SetAccesDirectAuxEspaces(FCheckBoxAutorisesAccesDirect->Checked());
}

void TFicheParametresENT::CheckBoxLogsCASClick() {
  if (FGestionParametresENT) FGestionParametresENT->SetActivationLogCAS(FCheckBoxLogsCAS->Checked());
  FCheckBoxLogsEchecsUniquement->SetEnabled(FCheckBoxLogsCAS->Checked());
}

void TFicheParametresENT::CheckBoxLogsEchecsUniquementClick() {
  if (FGestionParametresENT) FGestionParametresENT->SetLogEchecUniquement(FCheckBoxLogsEchecsUniquement->Checked());
}

void TFicheParametresENT::CheckBoxDesactivationCryptageSSOMouseUp() {
  if (FGestionParametresENT)
    FGestionParametresENT->SetDesactivationCryptage(FCheckBoxDesactivationCryptageSSO->Checked());
}

void TFicheParametresENT::InitialiserListeProxyCAS() {
  TMKSkinListe& liste = *FListeProxyCASAutorises;
  liste.DeclarerColonne(cNomColonneProxyENT, 120, LoadResString(rsEntColonneAdresseIP), nullptr,
                        [this](int32_t, int32_t ARow) { return ListeProxyCASAutorisesSurAccederInfoFantome(ARow); });
  liste.SetFixedRows(2);
  liste.SetLibelleCreationLong(LoadResString(rsEntCreationAdresse));
  liste.SetLibelleCreation(LoadResString(rsEntCreationAdresseCourt));
  liste.SetScrollBars(TScrollStyle::ssVertical);
  liste.SetQeLOptions({qeloCreation, qeloSuppression, qeloModification});
  liste.SurCreation = [this](int32_t) { SaisirAdresseProxyCAS(FListeProxyCASAutorises->LigneCreation()); };
  liste.SurEdition = [this](int32_t, int32_t ARow) { SaisirAdresseProxyCAS(ARow); };
  liste.SurSuppression = [this](int32_t) { ListeProxyCASAutorisesSurSuppression(); };
  liste.SurBoutonPoubelleClick = [this] { ListeProxyCASAutorisesBoutonPoubelleClick(); };
  liste.SurSelection = [this] { GererBoutonPoubelle(); };
  liste.SurAccederInfoFantome = [this](int32_t ARow) { return ListeProxyCASAutorisesSurAccederInfoFantome(ARow); };
  liste.OnMouseDown = [this](TMouseButton AButton, TShiftState, int32_t, int32_t) {
    if (AButton == mbRight) RemplirMenuListeProxyCAS();
  };
  AjusterColonneProxyCAS();
  ChargerListeProxyCAS();
}

void TFicheParametresENT::AjusterColonneProxyCAS() {
  FListeProxyCASAutorises->SetLargeurColonne(cNomColonneProxyENT, FListeProxyCASAutorises->ClientWidth());
}

void TFicheParametresENT::CreerMenuListeProxyCAS() {
  FMenuListeProxyCAS = new TMKSkinPopupMenu(this);
  FListeProxyCASAutorises->PopupMenu = FMenuListeProxyCAS;
  RemplirMenuListeProxyCAS();
}

void TFicheParametresENT::RemplirMenuListeProxyCAS() {
  TMenuItem& items = FMenuListeProxyCAS->Items();
  items.Clear();
  auto* supprimer = new TMenuItem(FMenuListeProxyCAS);
  supprimer->Caption = TQeLStringList::LibelleSuppression();
  supprimer->Enabled = FListeProxyCASAutorises->ElementSelectionne() > 0 &&
                       FListeProxyCASAutorises->QeLOptions().Contient(qeloSuppression);
  supprimer->OnClick = [this] { FListeProxyCASAutorises->Supprimer(); };
  items.Add(supprimer);
}

void TFicheParametresENT::ChargerListeProxyCAS() {
  FAdressesProxyCAS = FGestionParametresENT ? FGestionParametresENT->GetIPsAutoriseesCAS() : std::vector<Chaine>();
  TMKSkinListe& liste = *FListeProxyCASAutorises;
  liste.SetRowCount(liste.FixedRows() + static_cast<int32_t>(FAdressesProxyCAS.size()));
  liste.Redessiner();
  GererBoutonPoubelle();
}

void TFicheParametresENT::SaisirAdresseProxyCAS(int32_t ARow) {
  TMKSkinListe& liste = *FListeProxyCASAutorises;
  const bool nouvelle = ARow == liste.LigneCreation();
  const int32_t element = liste.ElementDeLigne(ARow);
  if (!nouvelle && (element <= 0 || element > static_cast<int32_t>(FAdressesProxyCAS.size()))) return;
  const Chaine ancienne = nouvelle ? Chaine() : FAdressesProxyCAS[static_cast<size_t>(element - 1)];
  Chaine texte;
  const TQeLFinSaisie fin = liste.SaisieEnPlace(0, ARow, cLongueurAdresseProxyENT, ancienne, texte);
  if (fin != TQeLFinSaisie::qfsEntree && fin != TQeLFinSaisie::qfsTabulation) return;
  uint32_t adresse = 0;
  if (!ConvertirTexteIPv4(VersAnsi(texte), adresse)) {
    Refuser(LoadResString(rsEntAdresseInvalide) + LoadResString(rsEntPointExclamation));
    return;
  }
  const Chaine formatee = TexteIPv4(adresse);
  // The same address typed again over itself changes nothing.
  if (!nouvelle && formatee == ancienne) return;
  if (!FGestionParametresENT) return;
  const int32_t indice = nouvelle ? FGestionParametresENT->AjouterIPAutoriseeCAS(formatee)
                                  : FGestionParametresENT->ModifierIPAutoriseeCAS(ancienne, formatee);
  if (indice < 0) {
    Refuser(LoadResString(rsEntAdresseEnDouble) + LoadResString(rsEntPointExclamation));
    return;
  }
  ChargerListeProxyCAS();
  liste.SelectionnerElement(indice + 1);
  GererBoutonPoubelle();
}

void TFicheParametresENT::ListeProxyCASAutorisesSurSuppression() {
  const int32_t element = FListeProxyCASAutorises->ElementSelectionne();
  if (element <= 0 || element > static_cast<int32_t>(FAdressesProxyCAS.size())) return;
  if (FGestionParametresENT)
    FGestionParametresENT->SupprimerIPAutoriseeCAS(FAdressesProxyCAS[static_cast<size_t>(element - 1)]);
  ChargerListeProxyCAS();
}

void TFicheParametresENT::ListeProxyCASAutorisesBoutonPoubelleClick() {
  if (FListeProxyCASAutorises->ElementSelectionne() > 0) ListeProxyCASAutorisesSurSuppression();
}

void TFicheParametresENT::GererBoutonPoubelle() {
  TControl& poubelle = FListeProxyCASAutorises->BoutonPoubelle();
  const bool selection = FListeProxyCASAutorises->ElementSelectionne() > 0;
  poubelle.SetEnabled(selection);
  poubelle.SetHint(selection ? LoadResString(rsEntSupprimerAdresse) : Chaine());
  poubelle.SetShowHint(selection);
}

Chaine TFicheParametresENT::ListeProxyCASAutorisesSurAccederInfoFantome(int32_t ARow) {
  const int32_t element = FListeProxyCASAutorises->ElementDeLigne(ARow);
  return element > 0 && element <= static_cast<int32_t>(FAdressesProxyCAS.size())
             ? FAdressesProxyCAS[static_cast<size_t>(element - 1)]
             : Chaine();
}

// ---- The "sans CAS" inputs

namespace {

// A port field: below 1 it is emptied; answers the text to store.
Chaine TextePortENT(TMKbsSkinNumericEdit& AChamp, bool& ARemplissage) {
  if (!AChamp.Text().empty() && AChamp.IntValue() < 1) {
    ARemplissage = true;
    AChamp.SetText(Chaine());
    ARemplissage = false;
  }
  return AChamp.Text();
}

}  // namespace

void TFicheParametresENT::PortHttpWSChange() {
  static bool remplissage = false;
  if (remplissage) return;
  const Chaine port = TextePortENT(*FPortHttpWS, remplissage);
  if (FGestionParametresENT) FGestionParametresENT->SetPortPriveWebService(port);
}

void TFicheParametresENT::PortIPPubliqueChange() {
  static bool remplissage = false;
  if (remplissage) return;
  const Chaine port = TextePortENT(*FPortIPPublique, remplissage);
  if (FGestionParametresENT) FGestionParametresENT->SetPortPublicEspaces(port);
}

void TFicheParametresENT::QeLPanelIpPubliqueClick() { FQeLPanelIpPublique->Editer(cLongueurIpPubliqueENT); }

void TFicheParametresENT::QeLPanelIdentifiantWSClick() { FQeLPanelIdentifiantWS->Editer(cLongueurIdentifiantENT); }

void TFicheParametresENT::QeLPanelAdresseIPENTWSClick() { FQeLPanelAdresseIPENTWS->Editer(cLongueurAdressesENTENT); }

Chaine TFicheParametresENT::FiltrerAdressesENT(const Chaine& ATexte, std::vector<Chaine>& AEcartees) {
  AEcartees.clear();
  Chaine gardees;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    size_t fin = ATexte.find(u';', debut);
    if (fin == Chaine::npos) fin = ATexte.size();
    const Chaine partie = Trim(ATexte.substr(debut, fin - debut));
    uint32_t adresse = 0;
    if (!partie.empty()) {
      if (ConvertirTexteIPv4(VersAnsi(partie), adresse))
        gardees += (gardees.empty() ? u"" : u";") + TexteIPv4(adresse);
      else
        AEcartees.push_back(partie);
    }
    debut = fin + 1;
  }
  return gardees;
}

void TFicheParametresENT::CheckBoxPublierEspaceWSClick(int32_t ARessource) {
  if (FGestionParametresENT)
    FGestionParametresENT->SetPublierRessource(static_cast<TypeRessourceENT>(ARessource),
                                               FCheckBoxPublierWS[ARessource]->Checked());
  ActualiserIdentifiant(ARessource);
}

void TFicheParametresENT::ActualiserIdentifiant(int32_t ARessource) {
  const bool publie = FCheckBoxPublierWS[ARessource]->Checked() && FPanelParametresENT->Enabled();
  FLabelIdentifiant[ARessource]->SetEnabled(publie);
  FComboBoxIdentifiant[ARessource]->SetEnabled(publie);
}

void TFicheParametresENT::ComboBoxIdentifiantChange(int32_t ARessource) {
  const int32_t indice = FComboBoxIdentifiant[ARessource]->ItemIndex();
  if (FGestionParametresENT && indice >= 0)
    FGestionParametresENT->SetTypeIdentifiantRessource(static_cast<TypeRessourceENT>(ARessource),
                                                       static_cast<uint32_t>(indice));
}

void TFicheParametresENT::CheckBoxLogWebServiceClick() {
  if (FGestionParametresENT) FGestionParametresENT->SetLogTotalWebService(FCheckBoxLogWebService->Checked());
}
