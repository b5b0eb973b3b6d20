#pragma once
// TFicheConfigClientCas: the modal window "Identification des utilisateurs"
// of the ENT frame: how a CAS identity is recognised in the school base.
// It edits the identity-related part of the CAS parameters (the identity
// taken from the SAML subject or from a login attribute, the
// first-connection mode, the attribute names and the category values per
// profile), the export settings of the product identifiers and the
// establishment's UAI number. The mode list shows one panel per mode (none
// for the login page's). "Valider" checks the export settings with the UAI
// number and keeps the window open on the first problem, named in an
// information box; otherwise it closes with OK. "Annuler" closes without
// OK. The window stores nothing: its caller takes the values on OK.
// Main thread only, windows open.
#include <array>
#include <cstdint>

#include "tables/settings/Type_TachesAuto.h"
#include "ui/kit/FormArrondie.h"
#include "web/ParamAuthCas.h"

class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinComboBox;
class TMKbsSkinEdit;
class TMKSkinCheckBox;
class TMKSkinGroupBox;
class TMKSkinPanel;
class TMKSkinRadioButton;

class TFicheConfigClientCas : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheConfigClientCas);

 public:
  explicit TFicheConfigClientCas(TComponent* AOwner);
  ~TFicheConfigClientCas() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFicheConfigClientCas(AOwner); }

  // The window on the values given, through the skin manager (skin 1) when
  // one is registered, shown modally; on OK the values are the window's and
  // the answer true.
  static bool Executer(TypeParamAuthCas& AParametres, TypeInfoExportCasIdProduit& AExport, Chaine& ANumeroRNE);

  // The controls filled from the values; the edits then refresh the window.
  void Charger(const TypeParamAuthCas& AParametres, const TypeInfoExportCasIdProduit& AExport,
               const Chaine& ANumeroRNE);
  // The values as the window holds them: the parameters given, with the
  // window's fields laid on them.
  TypeParamAuthCas Parametres() const;
  TypeInfoExportCasIdProduit InfoExport() const;
  Chaine NumeroRNE() const;

  void BtnValiderClick();
  void BtnAnnulerClick();
  void ComboModeChange();

  TMKSkinRadioButton* RbSubject() const { return FRbSubject; }
  TMKSkinRadioButton* RbAttributLogin() const { return FRbAttributLogin; }
  TMKbsSkinEdit* EdAttributLogin() const { return FEdAttributLogin; }
  TMKbsSkinComboBox* ComboMode() const { return FComboMode; }
  // The panel of each mode (nullptr for the login page's).
  TMKSkinPanel* PanelMode(TypeModePremiereConnexionCas AMode) const;
  TMKbsSkinEdit* EdAttribut(TypeAttributUtilisateurCas AAttribut) const { return FEdAttributs[AAttribut]; }
  TMKSkinGroupBox* GroupeCategories() const { return FGroupeCategories; }
  TMKbsSkinEdit* EdCategories(TypeProfilUtilisateurCas AProfil) const { return FEdCategories[AProfil]; }
  TMKbsSkinEdit* EdNumeroEtablissement() const { return FEdNumeroEtablissement; }
  TMKbsSkinEdit* EdCodeRapprochement() const { return FEdCodeRapprochement; }
  TMKbsSkinComboBox* ComboDestinataire() const { return FComboDestinataire; }
  TMKbsSkinEdit* EdUrlExport() const { return FEdUrlExport; }
  TMKSkinCheckBox* CbExportAuto() const { return FCbExportAuto; }
  TMKbsSkinButton* BtnValider() const { return FBtnValider; }
  TMKbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

 private:
  // The login attribute's field enabled after the choice, the categories
  // group's caption after the categories attribute's name.
  void Rafraichir();

  TypeParamAuthCas FParametres;
  bool FCharge = false;
  TMKSkinRadioButton* FRbSubject = nullptr;
  TMKSkinRadioButton* FRbAttributLogin = nullptr;
  TMKbsSkinEdit* FEdAttributLogin = nullptr;
  TMKbsSkinComboBox* FComboMode = nullptr;
  TMKSkinPanel* FPanelIdentite = nullptr;
  TMKSkinPanel* FPanelIdProduit = nullptr;
  TMKSkinPanel* FPanelRefus = nullptr;
  std::array<TMKbsSkinEdit*, cNombreAttributsCas> FEdAttributs = {};
  TMKSkinGroupBox* FGroupeCategories = nullptr;
  std::array<TMKbsSkinEdit*, cNombreProfilsCas> FEdCategories = {};
  TMKbsSkinEdit* FEdNumeroEtablissement = nullptr;
  TMKbsSkinEdit* FEdCodeRapprochement = nullptr;
  TMKbsSkinComboBox* FComboDestinataire = nullptr;
  TMKbsSkinEdit* FEdUrlExport = nullptr;
  TMKSkinCheckBox* FCbExportAuto = nullptr;
  TMKbsSkinButton* FBtnValider = nullptr;
  TMKbsSkinButton* FBtnAnnuler = nullptr;
};
