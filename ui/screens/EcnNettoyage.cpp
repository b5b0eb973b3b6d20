#include "ui/screens/EcnNettoyage.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>

#include "base/BaseXiTrv.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "link/MessagesAvecDelai.h"
#include "link/VlmNettoyage.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/ApplicationMorvane.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/screens/FicheEcran.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TFicheNettoyage, TMKSkinFormArrondie, nullptr)

namespace {

constexpr int32_t cLargeurNettoyage = 377;
constexpr int32_t cHauteurNettoyage = 344;
constexpr int32_t cMargeNettoyage = 8;
constexpr int32_t cHauteurLigneNettoyage = 16;
// The first day proposed: a year after the current one's (364 + 1 days).
constexpr int32_t cJoursAnneeNettoyage = 365;

TFicheNettoyage* GFicheNettoyageAffichee = nullptr;

TypeOptionsNettoyage& OptionsNettoyage() { return VlmNettoyage::Options(); }

// The application is in exclusive mode with the main server.
bool ApplicationEnModeExclusifNettoyage() {
  auto* application = dynamic_cast<TApplicationCommuneMorvane*>(TInstanceApplicationMorvane::Instance());
  return application != nullptr && (application->EstEnModeExclusif(1) || application->EstEnModeExclusif(2));
}

bool DemanderParametresNettoyageInstalle() { return EcnNettoyage::DemanderParametresNettoyage(); }

}  // namespace

TFicheNettoyage::TFicheNettoyage(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  Name = u"FicheNettoyage";
  Position = TPosition::poScreenCenter;
  KeyPreview = true;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  TFont police = Font();
  police.Name = u"Arial";
  police.Size = 8;
  SetFont(police);
  SetBounds(Left(), Top(), cLargeurNettoyage, cHauteurNettoyage);
  const int32_t largeur = ClientRect().Width() - 2 * cMargeNettoyage;

  // The title the band gives in exclusive mode, where the band goes.
  FPanelTitreSansCroix = new TMKSkinPanelTitreDlg(this);
  FPanelTitreSansCroix->Name = u"PanelTitreSansCroix";
  FPanelTitreSansCroix->SetBoutonAide(false);
  FPanelTitreSansCroix->SetBoutonFermer(false);
  FPanelTitreSansCroix->SetBoutonMaximiser(false);
  FPanelTitreSansCroix->SetBoutonConfiguration(false);
  FPanelTitreSansCroix->SetParent(this);
  FPanelTitreSansCroix->SetVisible(false);

  TFont gras = police;
  gras.Style.Inclure(fsBold);
  const struct {
    int32_t Haut;
    int32_t Largeur;
    int32_t Hauteur;
    bool Gras;
  } libelles[8] = {{8, largeur, cHauteurLigneNettoyage, false},  {26, largeur, cHauteurLigneNettoyage, true},
                   {50, largeur, cHauteurLigneNettoyage, true},  {74, 226, cHauteurLigneNettoyage, false},
                   {98, largeur, 30, false},            {130, largeur, cHauteurLigneNettoyage, false},
                   {232, largeur, cHauteurLigneNettoyage, false}, {248, largeur, cHauteurLigneNettoyage, false}};
  for (int32_t i = 0; i < 8; ++i) {
    TLibelleEcran* libelle = i == 4 ? new TLibelleEcranMultiligne(this) : new TLibelleEcran(this);
    libelle->Name = u"L" + IntToStr(i + 1);
    libelle->SetParent(this);
    libelle->SetFont(libelles[i].Gras ? gras : police);
    libelle->SetBounds(cMargeNettoyage, libelles[i].Haut, libelles[i].Largeur, libelles[i].Hauteur);
    FL[i] = libelle;
    FContenu.push_back(libelle);
  }

  FDT1erJour = new TMKbsSkinDateEdit(this);
  FDT1erJour->Name = u"DT1erJour";
  FDT1erJour->SetParent(this);
  FDT1erJour->SetBounds(cMargeNettoyage + 230, 71, 95, 21);
  FDT1erJour->OnChange = [this] { DT1erJourDateChange(); };
  FContenu.push_back(FDT1erJour);

  FCBSuppressionEleve = CaseACocher(u"CBSuppressionEleve", 24, 150);
  FCBSuppressionOptionEleve = CaseACocher(u"CBSuppressionOptionEleve", 40, 168);
  FCBSuppressionService = CaseACocher(u"CBSuppressionService", 24, 188);
  FCBSuppressionSousService = CaseACocher(u"CBSuppressionSousService", 40, 206);
  FCBCompleterHistorique = CaseACocher(u"CBCompleterHistorique", 24, 268);
  FCBSuppressionEleve->OnClick = [this] { CBSuppressionEleveClick(); };
  FCBSuppressionOptionEleve->OnClick = [this] { CBSuppressionOptionEleveClick(); };
  FCBSuppressionService->OnClick = [this] { CBSuppressionServiceClick(); };
  FCBSuppressionSousService->OnClick = [this] { CBSuppressionSousServiceClick(); };
  FCBCompleterHistorique->OnClick = [this] { CBCompleterHistoriqueClick(); };

  FBoutonValider = new TMKbsSkinButton(this);
  FBoutonValider->Name = u"BoutonValider";
  FBoutonValider->SetCaption(LoadResString(rsEcrNettoyageValider));
  FBoutonValider->SetParent(this);
  FBoutonAnnuler = new TMKbsSkinButton(this);
  FBoutonAnnuler->Name = u"BoutonAnnuler";
  FBoutonAnnuler->SetCaption(LoadResString(rsEcrAnnuler));
  FBoutonAnnuler->SetParent(this);
  // Right-aligned in the bottom row: Valider, then Annuler at the edge.
  const TRect client = ClientRect();
  const int32_t haut = client.Height() - FBoutonAnnuler->Height() - 6;
  FBoutonAnnuler->SetBounds(client.Width() - cMargeNettoyage - FBoutonAnnuler->Width(), haut, FBoutonAnnuler->Width(),
                            FBoutonAnnuler->Height());
  FBoutonValider->SetBounds(FBoutonAnnuler->Left() - 6 - FBoutonValider->Width(), haut, FBoutonValider->Width(),
                            FBoutonValider->Height());
  FContenu.push_back(FBoutonValider);
  FContenu.push_back(FBoutonAnnuler);
  FBoutonValider->OnClick = [this] { BoutonValiderClick(); };
  FBoutonAnnuler->OnClick = [this] { SetModalResult(mrCancel); };
}

// After the controls: an in-place edit cancelled by Escape keeps the dialog.
void TFicheNettoyage::ToucheLaissee(int32_t& AKey, TShiftState AShift) {
  if (AKey != kToucheEchap) {
    TMKSkinFormArrondie::ToucheLaissee(AKey, AShift);
    return;
  }
  AKey = 0;
  if (FBoutonAnnuler->Visible()) SetModalResult(mrCancel);
}

TFicheNettoyage::~TFicheNettoyage() {
  if (GFicheNettoyageAffichee == this) GFicheNettoyageAffichee = nullptr;
}

TFicheNettoyage* TFicheNettoyage::Affichee() { return GFicheNettoyageAffichee; }

TMKSkinCheckBox* TFicheNettoyage::CaseACocher(const char16_t* ANom, int32_t AGauche, int32_t AHaut) {
  auto* boite = new TMKSkinCheckBox(this);
  boite->Name = ANom;
  boite->SetParent(this);
  boite->SetBounds(AGauche, AHaut, ClientRect().Width() - AGauche - cMargeNettoyage, 17);
  FContenu.push_back(boite);
  return boite;
}

TLibelleEcran* TFicheNettoyage::L(int32_t ANumero) const {
  return ANumero >= 1 && ANumero <= 8 ? FL[ANumero - 1] : nullptr;
}

void TFicheNettoyage::AdapterAuModeExclusif(bool AModeExclusif) {
  if (AModeExclusif == FModeExclusif) return;
  FModeExclusif = AModeExclusif;
  FBoutonAnnuler->SetVisible(!AModeExclusif);
  // The panel takes the band's place: the window keeps its size.
  const int32_t hauteurBande = BarreDeTitre() != nullptr ? BarreDeTitre()->Height() : FPanelTitreSansCroix->Height();
  const int32_t hauteurFenetre = Height();
  const int32_t decalage = AModeExclusif ? hauteurBande : -FPanelTitreSansCroix->Height();
  SetAvecTitre(!AModeExclusif);
  FPanelTitreSansCroix->SetBounds(0, 0, ClientRect().Width(), hauteurBande);
  FPanelTitreSansCroix->SetVisible(AModeExclusif);
  for (TControl* controle : FContenu) controle->SetTop(controle->Top() + decalage);
  SetBounds(Left(), Top(), Width(), hauteurFenetre);
}

void TFicheNettoyage::DoShow() {
  AfficherParametres();
  TMKSkinFormArrondie::DoShow();
}

void TFicheNettoyage::AfficherParametres() {
  FAffichage = true;
  const Chaine titre = LoadResString(rsEcrNettoyageTitre);
  SetCaption(titre);
  FPanelTitreSansCroix->SetCaption(titre);
  FL[0]->SetCaption(LoadResString(rsEcrNettoyageL1));

  TNetBase* netBase = ListeNetBases::NetBaseCourante();
  auto* base = netBase != nullptr ? dynamic_cast<TBaseXiTrv*>(netBase->GetBaseXi()) : nullptr;
  const TParametresAnnee* annee = base != nullptr ? base->ParametresAnnee() : nullptr;
  const Chaine nomBase = netBase != nullptr ? netBase->GetNomAffiche() : Chaine();
  const Chaine texteBase = nomBase + u" " + LoadResString(rsEcrNettoyageAnneeScolaire) + u" " +
                           (annee != nullptr ? annee->GetAnneeScolaire() : Chaine());
  FL[1]->SetCaption(texteBase);
  FL[1]->SetHint(texteBase);
  FL[1]->SetShowHint(true);

  FL[2]->SetCaption(LoadResString(rsEcrNettoyageL3));
  FL[3]->SetCaption(LoadResString(rsEcrNettoyageL4));
  FL[4]->SetCaption(LoadResString(rsEcrNettoyageL5));
  FL[5]->SetCaption(LoadResString(rsEcrNettoyageL6));
  FL[6]->SetCaption(LoadResString(rsEcrNettoyageL7));
  FL[7]->SetCaption(LoadResString(rsEcrNettoyageL8));

  TypeOptionsNettoyage& options = OptionsNettoyage();
  if (annee != nullptr) options.PremiereDate = annee->GetPremiereDate() + cJoursAnneeNettoyage;
  FDT1erJour->SetDate(options.PremiereDate);

  FCBSuppressionEleve->SetCaption(LoadResString(rsEcrNettoyageSupprimerEleves));
  FCBSuppressionEleve->SetChecked(options.SupprimerTousLesEleves);
  FCBSuppressionOptionEleve->SetCaption(LoadResString(rsEcrNettoyageSupprimerOptions));
  FCBSuppressionOptionEleve->SetChecked(options.SupprimerOptionsEleves);
  FCBSuppressionService->SetCaption(LoadResString(rsEcrNettoyageSupprimerServices));
  FCBSuppressionService->SetChecked(options.SupprimerTousLesServices);
  FCBSuppressionSousService->SetCaption(LoadResString(rsEcrNettoyageSupprimerSousServices));
  FCBSuppressionSousService->SetChecked(options.SupprimerTousLesSousServices);
  FCBSuppressionSousService->SetEnabled(!options.SupprimerTousLesServices);
  FCBCompleterHistorique->SetCaption(LoadResString(rsEcrNettoyageArchiverMoyennes));
  FCBCompleterHistorique->SetChecked(options.ArchiverMoyennes);
  FAffichage = false;
}

void TFicheNettoyage::DT1erJourDateChange() {
  if (FAffichage) return;
  // A date being typed (not yet whole) leaves the day chosen as it was.
  const TDateTime date = FDT1erJour->Date();
  if (date == 0) return;
  // The day alone, through its short-date text.
  OptionsNettoyage().PremiereDate = StrToDate(DateToStr(date));
}

void TFicheNettoyage::CBSuppressionEleveClick() {
  if (FAffichage) return;
  TypeOptionsNettoyage& options = OptionsNettoyage();
  options.SupprimerTousLesEleves = FCBSuppressionEleve->Checked();
  if (options.SupprimerTousLesEleves) {
    options.SupprimerOptionsEleves = true;
    FCBSuppressionOptionEleve->SetChecked(true);
    FCBSuppressionOptionEleve->SetEnabled(false);
  } else {
    FCBSuppressionOptionEleve->SetEnabled(true);
  }
}

void TFicheNettoyage::CBSuppressionOptionEleveClick() {
  if (FAffichage) return;
  OptionsNettoyage().SupprimerOptionsEleves = FCBSuppressionOptionEleve->Checked();
}

void TFicheNettoyage::CBSuppressionServiceClick() {
  if (FAffichage) return;
  TypeOptionsNettoyage& options = OptionsNettoyage();
  options.SupprimerTousLesServices = FCBSuppressionService->Checked();
  FCBSuppressionSousService->SetEnabled(!options.SupprimerTousLesServices);
  if (options.SupprimerTousLesServices && !options.SupprimerTousLesSousServices) {
    options.SupprimerTousLesSousServices = true;
    FCBSuppressionSousService->SetChecked(true);
  }
}

void TFicheNettoyage::CBSuppressionSousServiceClick() {
  if (FAffichage) return;
  OptionsNettoyage().SupprimerTousLesSousServices = FCBSuppressionSousService->Checked();
}

void TFicheNettoyage::CBCompleterHistoriqueClick() {
  if (FAffichage) return;
  OptionsNettoyage().ArchiverMoyennes = FCBCompleterHistorique->Checked();
}

void TFicheNettoyage::BoutonValiderClick() {
  // The new year cannot start on no day: an incomplete date is refused
  // before the base is touched.
  if (FDT1erJour->Date() == 0) {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, LoadResString(rsEcrNettoyageDateInvalide), Chaine(),
                                                  GBM_Alerte, BM_Fermer);
    if (FDT1erJour->CanFocus()) FDT1erJour->SetFocus();
    return;
  }
  DT1erJourDateChange();
  SetModalResult(mrOk);
}

bool EcnNettoyage::DemanderParametresNettoyage() { return DemanderParametresNettoyage(ApplicationEnModeExclusifNettoyage()); }

bool EcnNettoyage::DemanderParametresNettoyage(bool AModeExclusif) {
  if (!Fenetrage::Ouvert()) return false;
  const std::unique_ptr<TFicheNettoyage> fiche = NouvelleFicheEcran<TFicheNettoyage>();
  fiche->AdapterAuModeExclusif(AModeExclusif);
  GFicheNettoyageAffichee = fiche.get();
  const int32_t resultat = fiche->ShowModal();
  GFicheNettoyageAffichee = nullptr;
  return resultat == mrOk;
}

void EcnNettoyage::Installer(bool AOuvertes) {
  VlmNettoyage::InstallerDemandeOptions(AOuvertes ? &DemanderParametresNettoyageInstalle : nullptr);
}
