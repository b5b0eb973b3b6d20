#include "ui/screens/EcnHttpParametresSecurite.h"

#include <algorithm>
#include <array>

#include "foundation/I_Resultat.h"
#include "http/BlackListServeurHttp.h"
#include "link/IPAddress.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/OuvertureAdresses.h"
#include "ui/kit/BipSonore.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/GroupBoxCheckBox.h"
#include "ui/kit/I_Saisies.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/screens/ConstructionEcran.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"
#include "web/GettersServeurHttp.h"
#include "web/ServicesEchangeWeb.h"

MK_DEFINIR_CLASSE(TFicheParametresSecurite, TMKSkinFrame, nullptr)

namespace {

constexpr int32_t cSecLargeurCadre = 740;
constexpr int32_t cSecMarge = 8;
constexpr int32_t cSecHauteurLigne = 21;
constexpr int32_t cSecLargeurListeDeroulante = 130;
constexpr int32_t cSecLargeurListeAdresses = 260;
// The main window's central panel, which the frame fills without
// scrolling: the list of addresses takes the height the rest leaves.
constexpr int32_t cSecHauteurCadre = 414;
constexpr int32_t cSecHauteurBouton = 25;
// An IPv4 address in its dotted text.
constexpr int32_t cSecLongueurAdresseMax = 15;
constexpr const char16_t* cSecPortSansNumero = u"80";
constexpr const char16_t* cSecColonneAdresses = u"ColAdressesPrivilegiees";

// The durations, in the order of their stored positions.
const std::array<const TResourceString*, 7> kSecDurees{&rsEcrSecUneMinute,   &rsEcrSecCinqMinutes, &rsEcrSecDixMinutes,
                                                    &rsEcrSecTrenteMinutes, &rsEcrSecUneHeure,  &rsEcrSecDouzeHeures,
                                                    &rsEcrSecUnJour};
constexpr int32_t cSecTentativesMin = 2;
constexpr int32_t cSecTentativesMax = 8;

// Selects the item at APosition, none when it is outside the list.
void SelectionnerPosition(TMKbsSkinComboBox& AListe, int32_t APosition) {
  const auto nombre = static_cast<int32_t>(AListe.Items().size());
  AListe.SetItemIndex(APosition >= 0 && APosition < nombre ? APosition : -1);
}

TLibelleEcran* LibelleSecurite(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, const Chaine& ACaption) {
  auto* libelle = new TLibelleEcran(AOwner);
  libelle->Name = ANom;
  libelle->SetParent(AParent);
  libelle->SetCaption(ACaption);
  return libelle;
}

TMKbsSkinButton* BoutonSecurite(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom) {
  auto* bouton = new TMKbsSkinButton(AOwner);
  bouton->Name = ANom;
  bouton->SetParent(AParent);
  return bouton;
}

}  // namespace

TFicheParametresSecurite::TFicheParametresSecurite(TComponent* AOwner) : TMKSkinFrame(AOwner) {}

TFicheParametresSecurite::~TFicheParametresSecurite() = default;

TFicheParametresSecurite* TFicheParametresSecurite::Creer(TComponent* AOwner, TWinControl* AParent,
                                                          const IPtr<IGestionPublicationServeurHttp>& AGestion,
                                                          TMKbsSkinData* ASkinData) {
  auto* cadre = new TFicheParametresSecurite(AOwner);
  cadre->FGestionPublication = AGestion;
  if (AParent != nullptr) cadre->SetParent(AParent);
  if (ASkinData != nullptr) cadre->SetMKSkinData(ASkinData);
  cadre->MKSkinFrameCreate();
  return cadre;
}

std::string TFicheParametresSecurite::ConstruireUrlLocale(const Chaine& APort, const std::string& APage) {
  return VersUtf8(TFicheParametres::ConstruireUrl(u"localhost", APort, Chaine())) + "/" + APage;
}

void TFicheParametresSecurite::MKSkinFrameCreate() {
  // 1.
  if (!FGestionPublication) FGestionPublication = GestionPublicationServeurHttp();
  Name = u"FicheParametresSecurite";
  SetBounds(0, 0, cSecLargeurCadre, 440);
  SetColor(0xFFFFFF);

  FPanelTitre = PanelTitreCadre(this, LoadResString(rsEcrParametresSecurite));
  // Its help page, "MFicheSecuriteNet", belongs to the assistant's help
  // service, which this program does not register: the button shows, and
  // asks nothing.
  FPanelTitre->SetBoutonAide(true);

  // The suspension's group: its two lists, the privileged addresses and
  // the unblocking.
  FGroupBoxIP = new TMKSkinCheckBoxGroupBox(this);
  FGroupBoxIP->Name = u"GroupBoxIP";
  FGroupBoxIP->SetParent(this);
  FGroupBoxIP->SetCaption(LoadResString(rsEcrSecSuspendreIPSuspectes));
  FGroupBoxIP->SetBounds(cSecMarge, 24 + cSecMarge + 4, cSecLargeurCadre - 2 * cSecMarge, 262);
  FLabelDuree = LibelleSecurite(this, FGroupBoxIP, u"LabelDuree", LoadResString(rsEcrSecDureeSuspension));
  FButtonNbreSuspension = LibelleSecurite(this, FGroupBoxIP, u"ButtonNbreSuspension", Chaine());
  const int32_t largeurLibelles =
      std::max(LargeurTexte(FLabelDuree->Font(), FLabelDuree->Caption()),
               LargeurTexte(FButtonNbreSuspension->Font(), LoadResString(rsEcrSecNombreTentatives)));
  FLabelDuree->SetBounds(cSecMarge, cSecMarge, largeurLibelles, cSecHauteurLigne);
  FButtonNbreSuspension->SetBounds(cSecMarge, cSecMarge + cSecHauteurLigne + cSecMarge, largeurLibelles, cSecHauteurLigne);
  FComboBoxInterdireIP = new TMKbsSkinComboBox(this);
  FComboBoxInterdireIP->Name = u"ComboBoxInterdireIP";
  FComboBoxInterdireIP->SetParent(FGroupBoxIP);
  FComboBoxInterdireIP->SetStyle(TComboBoxStyle::csDropDownList);
  FComboBoxInterdireIP->SetBounds(2 * cSecMarge + largeurLibelles, cSecMarge, cSecLargeurListeDeroulante, cSecHauteurLigne);
  FComboNbreTentativeAvantSuspension1 = new TMKbsSkinComboBox(this);
  FComboNbreTentativeAvantSuspension1->Name = u"ComboNbreTentativeAvantSuspension1";
  FComboNbreTentativeAvantSuspension1->SetParent(FGroupBoxIP);
  FComboNbreTentativeAvantSuspension1->SetStyle(TComboBoxStyle::csDropDownList);
  FComboNbreTentativeAvantSuspension1->SetBounds(2 * cSecMarge + largeurLibelles, FButtonNbreSuspension->Top(),
                                                 cSecLargeurListeDeroulante, cSecHauteurLigne);
  const int32_t hautListe = FButtonNbreSuspension->Top() + cSecHauteurLigne + 2 * cSecMarge;
  FLabelAdressesPrivilegiees = LibelleSecurite(this, FGroupBoxIP, u"LabelAdressesPrivilegiees",
                                       LoadResString(rsEcrSecListeAdressesPrivilegiees));
  FLabelAdressesPrivilegiees->SetBounds(
      cSecMarge, hautListe,
      LargeurTexte(FLabelAdressesPrivilegiees->Font(), FLabelAdressesPrivilegiees->Caption()), cSecHauteurLigne);
  FListeAdressesPrivilegiees = new TMKSkinListe(this);
  FListeAdressesPrivilegiees->Name = u"ListeAdressesPrivilegiees";
  FListeAdressesPrivilegiees->SetParent(FGroupBoxIP);
  FMKbsSkinButtonViderListeIPSuspendues1 = BoutonSecurite(this, FGroupBoxIP, u"MKbsSkinButtonViderListeIPSuspendues1");

  // The proxies' group, placed below the first once the list's height is known.
  FGroupBoxProxy = new TMKSkinCheckBoxGroupBox(this);
  FGroupBoxProxy->Name = u"GroupBoxProxy";
  FGroupBoxProxy->SetParent(this);
  FGroupBoxProxy->SetCaption(LoadResString(rsEcrSecInterdireProxys));
  FGroupBoxProxy->SetBounds(cSecMarge, 0, cSecLargeurCadre - 2 * cSecMarge, 60);
  FLabelProxy = LibelleSecurite(this, FGroupBoxProxy, u"LabelProxy", LoadResString(rsEcrSecExplicationProxy));
  FLabelProxy->SetBounds(cSecMarge, cSecMarge, FGroupBoxProxy->ClientWidth() - 2 * cSecMarge, cSecHauteurLigne);
  FCheckBoxLog = new TMKSkinCheckBox(this);
  FCheckBoxLog->Name = u"CheckBoxLog";
  FCheckBoxLog->SetParent(FGroupBoxProxy);
  FCheckBoxLog->SetBounds(cSecMarge, cSecMarge + cSecHauteurLigne + 4, FGroupBoxProxy->ClientWidth() - 2 * cSecMarge, 17);
  FGroupBoxProxy->SetHeight(FGroupBoxProxy->Height() - FGroupBoxProxy->ClientHeight() + FLabelProxy->Top() +
                            cSecHauteurLigne + cSecMarge);

  // The list takes what the rest leaves of the frame's height.
  const int32_t hautListeAdresses = hautListe + cSecHauteurLigne + 2;
  const int32_t margesIP = FGroupBoxIP->Height() - FGroupBoxIP->ClientHeight();
  const int32_t hauteurListe = cSecHauteurCadre - FGroupBoxIP->Top() - margesIP - hautListeAdresses - cSecMarge -
                               2 * cSecMarge - FGroupBoxProxy->Height() - 2 * cSecMarge - cSecHauteurBouton - cSecMarge;
  FListeAdressesPrivilegiees->SetBounds(cSecMarge, hautListeAdresses, cSecLargeurListeAdresses, hauteurListe);
  FMKbsSkinButtonViderListeIPSuspendues1->SetBounds(2 * cSecMarge + cSecLargeurListeAdresses, hautListeAdresses, 220,
                                                    cSecHauteurBouton);
  FGroupBoxIP->SetHeight(margesIP + hautListeAdresses + hauteurListe + cSecMarge);
  FGroupBoxProxy->SetTop(FGroupBoxIP->Top() + FGroupBoxIP->Height() + 2 * cSecMarge);

  // The pages of the running server.
  const int32_t hautBoutons = FGroupBoxProxy->Top() + FGroupBoxProxy->Height() + 2 * cSecMarge;
  const int32_t largeurBouton = (cSecLargeurCadre - 3 * cSecMarge) / 2;
  FButtonIP = BoutonSecurite(this, this, u"ButtonIP");
  FButtonIP->SetCaption(LoadResString(rsEcrSecConsulterIP));
  FButtonIP->SetBounds(cSecMarge, hautBoutons, largeurBouton, cSecHauteurBouton);
  FButtonUtilisateur = BoutonSecurite(this, this, u"ButtonUtilisateur");
  FButtonUtilisateur->SetCaption(LoadResString(rsEcrSecConsulterUtilisateurs));
  FButtonUtilisateur->SetBounds(2 * cSecMarge + largeurBouton, hautBoutons, largeurBouton, cSecHauteurBouton);
  SetHeight(hautBoutons + cSecHauteurBouton + cSecMarge);

  // 2.
  FCheckBoxLog->SetCaption(LoadResString(rsEcrSecConserverSaisies));
  FMKbsSkinButtonViderListeIPSuspendues1->SetCaption(LoadResString(rsEcrSecDebloquerIP));

  // The handlers of the title boxes are bound before they are checked:
  // checking one from the stored state runs its handler, which writes
  // that state back and enables the lists to match, as a click would.
  FGroupBoxIP->SetOnCBClick([this] { CheckBoxDesactiverQuarantaineIP(); });
  FGroupBoxProxy->SetOnCBClick([this] { CheckBoxDesactiverQuarantaineProxy(); });
  FCheckBoxLog->OnClick = [this] { CheckBoxLogClick(); };
  const bool quarantaine = FGestionPublication && FGestionPublication->GetQuarantaineIPSuspecte();

  // 3.
  std::vector<Chaine> durees;
  for (const TResourceString* duree : kSecDurees) durees.push_back(LoadResString(*duree));
  FComboBoxInterdireIP->SetItems(durees);
  SelectionnerPosition(*FComboBoxInterdireIP,
               FGestionPublication ? FGestionPublication->GetDureeQuarantaineIPSuspecte() : 0);
  // 4.
  FGroupBoxIP->SetCBChecked(quarantaine);
  FComboBoxInterdireIP->SetEnabled(quarantaine);
  // 5.
  std::vector<Chaine> tentatives;
  for (int32_t nombre = cSecTentativesMin; nombre <= cSecTentativesMax; ++nombre)
    tentatives.push_back(IntToStr(nombre) + u" " + LoadResString(rsEcrSecTentatives));
  FComboNbreTentativeAvantSuspension1->SetItems(tentatives);
  SelectionnerPosition(*FComboNbreTentativeAvantSuspension1,
               PositionDeNombreTentatives(
                   FGestionPublication ? FGestionPublication->GetNbrTentativesAvantBlacklist() : cSecTentativesMin));
  FComboNbreTentativeAvantSuspension1->SetEnabled(quarantaine);
  // The lists' own selection by code is no change of the user's: their
  // handlers come after.
  FComboBoxInterdireIP->OnChange = [this] { ComboBoxInterdireIPChange(); };
  FComboNbreTentativeAvantSuspension1->OnChange = [this] { ComboNbreTentativeAvantSuspension1Change(); };
  // 6.
  FGroupBoxProxy->SetCBChecked(FGestionPublication && FGestionPublication->GetQuarantaineProxySuspect());
  FCheckBoxLog->SetChecked(FGestionPublication && FGestionPublication->GetConserverFichierSaisie());
  // 7.
  FButtonNbreSuspension->SetCaption(LoadResString(rsEcrSecNombreTentatives));

  FMKbsSkinButtonViderListeIPSuspendues1->OnClick = [this] { MKbsSkinButtonViderListeIPSuspendues1Click(); };
  FButtonIP->OnClick = [this] { ButtonIPClick(); };
  FButtonUtilisateur->OnClick = [this] { ButtonProxyClick(); };

  // 8.
  InitialiserListeAdresses();
  Actualiser();
  FCheckBoxLog->Hide();
  GererBoutonPoubelle();
}

void TFicheParametresSecurite::Actualiser() {
  ActiverSaisiesSelonPublication(FGestionPublication && FGestionPublication->GetPublicationActive());
}

void TFicheParametresSecurite::ActiverSaisiesSelonPublication(bool APublie) {
  TMKSkinListe& liste = *FListeAdressesPrivilegiees;
  if (APublie) {
    liste.SetAvecSelection(false);
    liste.SetQeLOptions(TQeLOptions{});
    liste.SetFixedRows(1);
  } else {
    liste.SetAvecSelection(true);
    liste.SetQeLOptions(TQeLOptions{qeloCreation, qeloSuppression, qeloModification});
    liste.SetFixedRows(2);
  }
  ChargerListeAdressesPrivilegiees();
  // Both pages are the running server's.
  FButtonIP->SetEnabled(APublie);
  FButtonUtilisateur->SetEnabled(APublie);
  GererBoutonPoubelle();
}

// ---------------------------------------------------------------- Settings

void TFicheParametresSecurite::CheckBoxDesactiverQuarantaineIP() {
  const bool quarantaine = FGroupBoxIP->CBChecked();
  if (FGestionPublication) FGestionPublication->SetQuarantaineIPSuspecte(quarantaine);
  FComboBoxInterdireIP->SetEnabled(quarantaine);
  FComboNbreTentativeAvantSuspension1->SetEnabled(quarantaine);
}

void TFicheParametresSecurite::ComboBoxInterdireIPChange() {
  const int32_t position = FComboBoxInterdireIP->ItemIndex();
  if (position >= 0 && FGestionPublication) FGestionPublication->SetDureeQuarantaineIPSuspecte(position);
}

void TFicheParametresSecurite::ComboNbreTentativeAvantSuspension1Change() {
  const int32_t position = FComboNbreTentativeAvantSuspension1->ItemIndex();
  if (position >= 0 && FGestionPublication)
    FGestionPublication->SetNbrTentativesAvantBlacklist(NombreTentativesDePosition(position));
}

void TFicheParametresSecurite::CheckBoxDesactiverQuarantaineProxy() {
  if (FGestionPublication) FGestionPublication->SetQuarantaineProxySuspect(FGroupBoxProxy->CBChecked());
}

void TFicheParametresSecurite::CheckBoxLogClick() {
  if (FGestionPublication) FGestionPublication->SetConserverFichierSaisie(FCheckBoxLog->Checked());
}

void TFicheParametresSecurite::MKbsSkinButtonViderListeIPSuspendues1Click() {
  if (TBlackListServeurHttp* blacklist = ServicesEchangeWeb().BlackList) blacklist->EffacerLaBlacklist();
}

void TFicheParametresSecurite::ButtonIPClick() { OuvrirPageLocale("blacklistencours.html"); }

void TFicheParametresSecurite::ButtonProxyClick() { OuvrirPageLocale("connexionencours.html"); }

void TFicheParametresSecurite::OuvrirPageLocale(const std::string& APage) {
  // A browser that cannot be started says nothing: the page simply does
  // not open.
  OuvrirAdresse(ConstruireUrlLocale(FGestionPublication ? FGestionPublication->GetPort() : Chaine(cSecPortSansNumero),
                                    APage));
}

// ---------------------------------------------------------------- The privileged addresses

void TFicheParametresSecurite::InitialiserListeAdresses() {
  TMKSkinListe& liste = *FListeAdressesPrivilegiees;
  liste.SetScrollBars(TScrollStyle::ssVertical);
  liste.DeclarerColonne(cSecColonneAdresses, 100, LoadResString(rsEcrSecColonneAdresse), nullptr,
                        [this](int32_t, int32_t ARow) { return AdresseDeLigne(ARow); });
  liste.SetLibelleCreationLong(LoadResString(rsEcrSecCreationAdresse));
  liste.SetLibelleCreation(LoadResString(rsEcrSecCreationAdresseCourt));
  liste.SurCreation = [this](int32_t) { SaisirAdressePrivilegiee(FListeAdressesPrivilegiees->LigneCreation()); };
  liste.SurEdition = [this](int32_t, int32_t ARow) { SaisirAdressePrivilegiee(ARow); };
  liste.SurSuppression = [this](int32_t ARow) { ListeAdressesPrivilegieesSurSuppression(ARow); };
  liste.SurBoutonPoubelleClick = [this] { ListeAdressePrivilegieesBoutonPoubelleClick(); };
  liste.SurSelection = [this] { GererBoutonPoubelle(); };
  liste.SurAccederInfoFantome = [this](int32_t ARow) { return ListeAdressesPrivilegieesSurAccederInfoFantome(ARow); };
  liste.OnResize = [this] { AjusterColonneAdresses(); };
  liste.BoutonPoubelle().SetHint(LoadResString(rsEcrSecSupprimerAdresse));
  liste.BoutonPoubelle().SetShowHint(true);
  CreerMenuListeAdresses();
  AjusterColonneAdresses();
}

void TFicheParametresSecurite::AjusterColonneAdresses() {
  FListeAdressesPrivilegiees->SetLargeurColonne(cSecColonneAdresses, std::max(100, FListeAdressesPrivilegiees->ClientWidth()));
}

void TFicheParametresSecurite::CreerMenuListeAdresses() {
  FMenuListeAdresses = new TMKSkinPopupMenu(this);
  FMenuListeAdresses->Name = u"MenuListeAdresses";
  FCmdSupprimerAdresse = new TMenuItem(FMenuListeAdresses);
  FCmdSupprimerAdresse->Name = u"CmdSupprimerAdresse";
  FCmdSupprimerAdresse->Caption = TQeLStringList::LibelleSuppression();
  FCmdSupprimerAdresse->OnClick = [this] { FListeAdressesPrivilegiees->Supprimer(); };
  FMenuListeAdresses->Items().Add(FCmdSupprimerAdresse);
  FListeAdressesPrivilegiees->PopupMenu = FMenuListeAdresses;
  RemplirMenuListeAdresses();
}

void TFicheParametresSecurite::RemplirMenuListeAdresses() {
  const TMKSkinListe& liste = *FListeAdressesPrivilegiees;
  FCmdSupprimerAdresse->Enabled = liste.QeLOptions().Contient(qeloSuppression) && liste.ElementSelectionne() > 0;
}

void TFicheParametresSecurite::ChargerListeAdressesPrivilegiees() {
  FAdressesPrivilegiees =
      FGestionPublication ? FGestionPublication->ListeIPAdressesPrivilegiees() : std::vector<Chaine>();
  TMKSkinListe& liste = *FListeAdressesPrivilegiees;
  liste.ViderSelection();
  liste.SetRowCount(liste.FixedRows() + static_cast<int32_t>(FAdressesPrivilegiees.size()));
  liste.Redessiner();
  GererBoutonPoubelle();
}

Chaine TFicheParametresSecurite::AdresseDeLigne(int32_t ARow) const {
  const int32_t element = FListeAdressesPrivilegiees->ElementDeLigne(ARow);
  if (element <= 0 || element > static_cast<int32_t>(FAdressesPrivilegiees.size())) return Chaine();
  return FAdressesPrivilegiees[static_cast<size_t>(element - 1)];
}

Chaine TFicheParametresSecurite::ListeAdressesPrivilegieesSurAccederInfoFantome(int32_t ARow) const {
  return AdresseDeLigne(ARow);
}

void TFicheParametresSecurite::GererBoutonPoubelle() {
  if (FListeAdressesPrivilegiees == nullptr) return;
  FListeAdressesPrivilegiees->BoutonPoubelle().SetEnabled(FListeAdressesPrivilegiees->ElementSelectionne() > 0);
  RemplirMenuListeAdresses();
}

void TFicheParametresSecurite::Refuser(const Chaine& AMessage) {
  Bip();
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AMessage + u" !", Chaine(), GBM_Information, BM_Fermer);
}

void TFicheParametresSecurite::SaisirAdressePrivilegiee(int32_t ARow) {
  TMKSkinListe& liste = *FListeAdressesPrivilegiees;
  const bool creation = ARow >= 0 && ARow == liste.LigneCreation();
  const Chaine ancienne = AdresseDeLigne(ARow);
  if (!liste.QeLOptions().Contient(creation ? qeloCreation : qeloModification)) return;
  if (!creation && ancienne.empty()) return;
  // A field still being edited elsewhere is validated first by the kit.
  if (I_Saisies::SaisieActive() != nullptr) return;
  Chaine texte;
  const int32_t colonne = liste.IndiceColonne(cSecColonneAdresses);
  if (liste.SaisieEnPlace(colonne, ARow, cSecLongueurAdresseMax, ancienne, texte) != TQeLFinSaisie::qfsEntree) return;
  Chaine adresse;
  IPtr<IResultat> erreur;
  if (!TIPAddress::TryParse(texte, adresse, erreur)) {
    Refuser(LoadResString(rsEcrSecAdresseInvalide));
    return;
  }
  // The address given back as it was: nothing changes.
  if (!creation && CompareText(adresse, ancienne) == 0) return;
  if (!FGestionPublication) return;
  const int32_t position = creation ? FGestionPublication->AjouterIPAdressePrivilegiee(adresse)
                                    : FGestionPublication->ModifierIPAdressePrivilegiee(ancienne, adresse);
  if (position < 0) {
    Refuser(LoadResString(rsEcrSecAdresseDejaListee));
    return;
  }
  ChargerListeAdressesPrivilegiees();
  liste.SelectionnerElement(position + 1);
  GererBoutonPoubelle();
}

void TFicheParametresSecurite::SupprimerAdresse(int32_t ARow) {
  const Chaine adresse = AdresseDeLigne(ARow);
  if (adresse.empty() || !FListeAdressesPrivilegiees->QeLOptions().Contient(qeloSuppression)) return;
  if (FGestionPublication) FGestionPublication->SupprimerIPAdressePrivilegiee(adresse);
  ChargerListeAdressesPrivilegiees();
}

void TFicheParametresSecurite::ListeAdressesPrivilegieesSurSuppression(int32_t ARow) { SupprimerAdresse(ARow); }

void TFicheParametresSecurite::ListeAdressePrivilegieesBoutonPoubelleClick() {
  const int32_t element = FListeAdressesPrivilegiees->ElementSelectionne();
  if (element > 0) SupprimerAdresse(FListeAdressesPrivilegiees->LigneDElement(element));
}
