#include "ui/screens/FicheConfigClientCas.h"

#include <memory>

#include "link/MessagesAvecDelai.h"
#include "platform/Format.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/screens/FicheIdentification.h"
#include "ui/screens/ConstructionEcran.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TFicheConfigClientCas, TMKSkinFormArrondie, nullptr)

namespace {

constexpr int32_t cLargeurClientCcc = 640;
constexpr int32_t cHauteurClientCcc = 560;
constexpr int32_t cMargeCcc = 8;
constexpr int32_t cHauteurPanelBoutonsCcc = 37;

// The attribute rows of the identity's panel, top to bottom.
struct TypeLigneAttributCcc {
  const TResourceString* Libelle;
  TypeAttributUtilisateurCas Attribut;
};
const TypeLigneAttributCcc kAttributsIdentiteCcc[] = {
    {&rsCccNom, aucNom},
    {&rsCccPrenom, aucPrenom},
    {&rsCccDateNaissance, aucDateNaissance},
    {&rsCccCodePostal, aucCodePostal},
    {&rsCccProfil, aucCategories},
};

struct TypeLigneProfilCcc {
  const TResourceString* Libelle;
  TypeProfilUtilisateurCas Profil;
};
const TypeLigneProfilCcc kProfilsCcc[] = {
    {&rsCccProfesseurs, pucProfesseurs}, {&rsCccEleves, pucEleves},         {&rsCccParents, pucParents},
    {&rsCccEntreprise, pucMaitresDeStage}, {&rsCccAcademie, pucInspecteurs}, {&rsCccVieScolaire, pucPersonnels},
};

TLibelleEcran* LibelleCcc(TComponent* AOwner, TWinControl* AParent, const TResourceString& ATexte, int32_t ALeft,
                       int32_t ATop, int32_t AWidth) {
  auto* libelle = NouveauControleEcran<TLibelleEcran>(AOwner, AParent, Chaine(), ALeft, ATop, AWidth, 21);
  libelle->SetCaption(LoadResString(ATexte));
  return libelle;
}

TMKSkinPanel* PanneauCcc(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ATop, int32_t AHeight) {
  return PanneauEcran(AOwner, AParent, ANom, cMargeCcc, ATop, cLargeurClientCcc - 2 * cMargeCcc, AHeight);
}

}  // namespace

TFicheConfigClientCas::TFicheConfigClientCas(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  FicheIdentification::Preparer(*this, u"FicheConfigClientCas", cLargeurClientCcc, cHauteurClientCcc, cMargeCcc);
  SetCaption(LoadResString(rsCccIdentificationUtilisateurs));
  SetIdentifiantAide(u"MFicheIdentificationENT");
  const int32_t largeur = cLargeurClientCcc - 2 * cMargeCcc;

  auto* groupeIdentifiant =
      NouveauControleEcran<TMKSkinGroupBox>(this, this, u"GroupeIdentifiant", cMargeCcc, cMargeCcc, largeur, 70);
  groupeIdentifiant->SetCaption(LoadResString(rsCccGroupeIdentifiant));
  FRbSubject = NouveauControleEcran<TMKSkinRadioButton>(this, groupeIdentifiant, u"rbSubject", 8, 2, largeur - 24, 17);
  FRbSubject->SetCaption(LoadResString(rsCccUtiliserSubject));
  FRbAttributLogin =
      NouveauControleEcran<TMKSkinRadioButton>(this, groupeIdentifiant, u"rbAttributLogin", 8, 24, 200, 17);
  FRbAttributLogin->SetCaption(LoadResString(rsCccUtiliserAttribut));
  FEdAttributLogin = NouveauControleEcran<TMKbsSkinEdit>(this, groupeIdentifiant, u"edAttributLogin", 210, 22, 220, 21);
  // The login attribute's name is one of the attribute names.
  FEdAttributs[aucLogin] = FEdAttributLogin;
  FRbSubject->GroupeIndex = 1;
  FRbAttributLogin->GroupeIndex = 1;

  auto* groupeMode = NouveauControleEcran<TMKSkinGroupBox>(this, this, u"GroupePremiereConnexion", cMargeCcc,
                                                           cMargeCcc + 76, largeur, 54);
  groupeMode->SetCaption(LoadResString(rsCccGroupePremiereConnexion));
  FComboMode = NouveauControleEcran<TMKbsSkinComboBox>(this, groupeMode, u"ComboModePremiereConnexion", 8, 2, 440, 21);
  FComboMode->SetStyle(TComboBoxStyle::csDropDownList);
  FComboMode->SetItems({LoadResString(rsCccAvecIdentite), LoadResString(rsCccAvecIdProduit),
                        LoadResString(rsCccViaPageConnexion), LoadResString(rsCccRefuserAcces)});

  const int32_t hautPanneaux = cMargeCcc + 136;
  const int32_t hauteurPanneaux = cHauteurClientCcc - cHauteurPanelBoutonsCcc - hautPanneaux - 4;
  // The identity's panel: the attribute names and the category values.
  FPanelIdentite = PanneauCcc(this, this, u"PanelIdentite", hautPanneaux, hauteurPanneaux);
  auto* groupeAttributs =
      NouveauControleEcran<TMKSkinGroupBox>(this, FPanelIdentite, u"GroupeAttributs", 0, 0, largeur, 160);
  groupeAttributs->SetCaption(LoadResString(rsCccAttributsUtilises));
  int32_t y = 2;
  for (const TypeLigneAttributCcc& ligne : kAttributsIdentiteCcc) {
    LibelleCcc(this, groupeAttributs, *ligne.Libelle, 8, y, 170);
    FEdAttributs[ligne.Attribut] =
        NouveauControleEcran<TMKbsSkinEdit>(this, groupeAttributs, Chaine(), 180, y, 220, 21);
    y += 25;
  }
  FGroupeCategories =
      NouveauControleEcran<TMKSkinGroupBox>(this, FPanelIdentite, u"GroupeCategories", 0, 166, largeur, 186);
  y = 2;
  for (const TypeLigneProfilCcc& ligne : kProfilsCcc) {
    LibelleCcc(this, FGroupeCategories, *ligne.Libelle, 8, y, 250);
    FEdCategories[ligne.Profil] =
        NouveauControleEcran<TMKbsSkinEdit>(this, FGroupeCategories, Chaine(), 260, y, largeur - 284, 21);
    y += 25;
  }

  // The product identifier's panel: its attribute and the export settings.
  FPanelIdProduit = PanneauCcc(this, this, u"PanelIdProduit", hautPanneaux, hauteurPanneaux);
  LibelleCcc(this, FPanelIdProduit, rsCccAttributIdProduit, 0, 2, 300);
  FEdAttributs[aucIdProduit] =
      NouveauControleEcran<TMKbsSkinEdit>(this, FPanelIdProduit, u"edAttributIdProduit", 310, 2, 220, 21);
  auto* groupeExport =
      NouveauControleEcran<TMKSkinGroupBox>(this, FPanelIdProduit, u"GroupeExport", 0, 30, largeur, 190);
  groupeExport->SetCaption(LoadResString(rsCccGroupeExport));
  const int32_t gauche = 310;
  LibelleCcc(this, groupeExport, rsCccNumeroEtablissement, 8, 2, 290);
  FEdNumeroEtablissement =
      NouveauControleEcran<TMKbsSkinEdit>(this, groupeExport, u"edNumeroEtablissement", gauche, 2, 150, 21);
  LibelleCcc(this, groupeExport, rsCccCodeRapprochement, 8, 28, 290);
  FEdCodeRapprochement =
      NouveauControleEcran<TMKbsSkinEdit>(this, groupeExport, u"edCodeRapprochement", gauche, 28, 220, 21);
  LibelleCcc(this, groupeExport, rsCccDechiffrePar, 8, 54, 290);
  FComboDestinataire =
      NouveauControleEcran<TMKbsSkinComboBox>(this, groupeExport, u"ComboDestinataire", gauche, 54, 220, 21);
  FComboDestinataire->SetStyle(TComboBoxStyle::csDropDownList);
  FComboDestinataire->SetItems({LoadResString(rsCccKEcole)});
  TLibelleEcran* exportUrl = LibelleCcc(this, groupeExport, rsCccExportUrl, 8, 84, 290);
  TFont gras = exportUrl->Font();
  gras.Style.Inclure(fsBold);
  exportUrl->SetFont(gras);
  LibelleCcc(this, groupeExport, rsCccUrlDestination, 8, 108, 290);
  FEdUrlExport =
      NouveauControleEcran<TMKbsSkinEdit>(this, groupeExport, u"edUrlExport", gauche, 108, largeur - gauche - 24, 21);
  FCbExportAuto = NouveauControleEcran<TMKSkinCheckBox>(this, groupeExport, u"cbExportAuto", 8, 138, largeur - 24, 17);
  FCbExportAuto->SetCaption(LoadResString(rsCccExportAuto));
  auto* note1 =
      NouveauControleEcran<TLibelleEcranMultiligne>(this, FPanelIdProduit, u"NoteAdministrateur", 0, 228, largeur, 18);
  note1->SetCaption(LoadResString(rsCccNoteAdministrateur));
  auto* note2 =
      NouveauControleEcran<TLibelleEcranMultiligne>(this, FPanelIdProduit, u"NoteExportManuel", 0, 248, largeur, 36);
  note2->SetCaption(LoadResString(rsCccNoteExportManuel));

  // The refusal's panel.
  FPanelRefus = PanneauCcc(this, this, u"PanelRefus", hautPanneaux, hauteurPanneaux);
  auto* noteRefus =
      NouveauControleEcran<TLibelleEcranMultiligne>(this, FPanelRefus, u"NoteRefus", 0, 2, largeur, 36);
  noteRefus->SetCaption(LoadResString(rsCccIdentifiantsRenseignes));

  auto* boutons = new TMKSkinPanel(this);
  boutons->Name = u"PanelBoutons";
  boutons->SetShowCaption(false);
  boutons->SetParent(this);
  boutons->SetAlign(TAlign::alBottom);
  boutons->SetHeight(cHauteurPanelBoutonsCcc);
  FBtnAnnuler = FicheIdentification::Bouton(*this, *boutons, u"BtnAnnuler", LoadResString(rsEcrAnnuler));
  FBtnValider = FicheIdentification::Bouton(*this, *boutons, u"BtnValider", LoadResString(rsCccValider));
  FicheIdentification::PlacerBoutons(*FBtnValider, *FBtnAnnuler, cLargeurClientCcc - cMargeCcc,
                                     (cHauteurPanelBoutonsCcc - FBtnValider->Height()) / 2);
  FBtnValider->OnClick = [this] { BtnValiderClick(); };
  FBtnAnnuler->OnClick = [this] { BtnAnnulerClick(); };

  FComboMode->OnChange = [this] { ComboModeChange(); };
  for (TMKSkinRadioButton* choix : {FRbSubject, FRbAttributLogin}) choix->OnClick = [this] { Rafraichir(); };
  for (TMKbsSkinEdit* champ : FEdAttributs) champ->OnChange = [this] { Rafraichir(); };
}

TFicheConfigClientCas::~TFicheConfigClientCas() = default;

bool TFicheConfigClientCas::Executer(TypeParamAuthCas& AParametres, TypeInfoExportCasIdProduit& AExport,
                                     Chaine& ANumeroRNE) {
  std::unique_ptr<TFicheConfigClientCas> fiche;
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) {
    fiche.reset(static_cast<TFicheConfigClientCas*>(skins->CreerFiche(&TFicheConfigClientCas::Creer, nullptr, 1)));
  } else {
    fiche = std::make_unique<TFicheConfigClientCas>(nullptr);
  }
  fiche->Charger(AParametres, AExport, ANumeroRNE);
  if (fiche->ShowModal() != mrOk) return false;
  AParametres = fiche->Parametres();
  AExport = fiche->InfoExport();
  ANumeroRNE = fiche->NumeroRNE();
  return true;
}

TMKSkinPanel* TFicheConfigClientCas::PanelMode(TypeModePremiereConnexionCas AMode) const {
  switch (AMode) {
    case mpcChercherParIdentite: return FPanelIdentite;
    case mpcChercherParIdProduit: return FPanelIdProduit;
    case mpcRefuserAcces: return FPanelRefus;
    default: return nullptr;
  }
}

void TFicheConfigClientCas::Charger(const TypeParamAuthCas& AParametres, const TypeInfoExportCasIdProduit& AExport,
                                    const Chaine& ANumeroRNE) {
  FCharge = false;
  FParametres = AParametres;
  FRbSubject->SetChecked(!AParametres.UtiliserAttributLogin);
  FRbAttributLogin->SetChecked(AParametres.UtiliserAttributLogin);
  for (int32_t a = 0; a < cNombreAttributsCas; ++a) FEdAttributs[a]->SetText(AParametres.NomsAttributs[a]);
  for (int32_t p = 0; p < cNombreProfilsCas; ++p)
    FEdCategories[p]->SetText(Type_ParamAuthCas::FiltreEnTexte(AParametres.FiltresCategories[p]));
  FComboMode->SetItemIndex(static_cast<int32_t>(AParametres.ModePremiereConnexion));
  FEdNumeroEtablissement->SetText(ANumeroRNE);
  FEdCodeRapprochement->SetText(AExport.CodeRapprochement);
  FComboDestinataire->SetItemIndex(static_cast<int32_t>(AExport.Destinataire) - 1);
  FEdUrlExport->SetText(AExport.UrlExport);
  FCbExportAuto->SetChecked(AExport.ExportAutoActif);
  FCharge = true;
  ComboModeChange();
}

void TFicheConfigClientCas::Rafraichir() {
  if (!FCharge) return;
  FEdAttributLogin->SetEnabled(FRbAttributLogin->Checked());
  FGroupeCategories->SetCaption(
      Format(LoadResString(rsCccPersonnalisationCategories), {FEdAttributs[aucCategories]->Text()}));
}

void TFicheConfigClientCas::ComboModeChange() {
  const int32_t mode = FComboMode->ItemIndex();
  for (int32_t m = mpcChercherParIdentite; m <= mpcRefuserAcces; ++m)
    if (TMKSkinPanel* panneau = PanelMode(static_cast<TypeModePremiereConnexionCas>(m)))
      panneau->SetVisible(m == mode);
  Rafraichir();
}

TypeParamAuthCas TFicheConfigClientCas::Parametres() const {
  TypeParamAuthCas p = FParametres;
  p.UtiliserAttributLogin = FRbAttributLogin->Checked();
  for (int32_t a = 0; a < cNombreAttributsCas; ++a) p.NomsAttributs[a] = FEdAttributs[a]->Text();
  for (int32_t f = 0; f < cNombreProfilsCas; ++f)
    p.FiltresCategories[f] = Type_ParamAuthCas::TexteEnFiltre(FEdCategories[f]->Text());
  const int32_t mode = FComboMode->ItemIndex();
  if (mode >= mpcChercherParIdentite && mode <= mpcRefuserAcces)
    p.ModePremiereConnexion = static_cast<TypeModePremiereConnexionCas>(mode);
  return p;
}

TypeInfoExportCasIdProduit TFicheConfigClientCas::InfoExport() const {
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = Boolean(FComboMode->ItemIndex() == mpcChercherParIdProduit);
  info.Destinataire = static_cast<TypeDestExportCasIdProduit>(FComboDestinataire->ItemIndex() + 1);
  info.CodeRapprochement = FEdCodeRapprochement->Text();
  info.UrlExport = FEdUrlExport->Text();
  info.ExportAutoActif = Boolean(FCbExportAuto->Checked());
  return info;
}

Chaine TFicheConfigClientCas::NumeroRNE() const { return FEdNumeroEtablissement->Text(); }

void TFicheConfigClientCas::BtnValiderClick() {
  const Chaine probleme = ControlerInfoExportCasIdProduit(InfoExport(), NumeroRNE());
  if (!probleme.empty()) {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, probleme, Chaine(), GBM_Information, BM_Fermer);
    return;
  }
  SetModalResult(mrOk);
}

void TFicheConfigClientCas::BtnAnnulerClick() { SetModalResult(mrCancel); }
