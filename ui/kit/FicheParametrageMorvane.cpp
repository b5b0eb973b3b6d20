#include "ui/kit/FicheParametrageMorvane.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <set>

#include "platform/BoucleMessages.h"
#include "shell/OptionsJeuxDeTests.h"
#include "ui/kit/ElargissementColonne.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/FrameSaisieDiverse.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/ParametrageOptions.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"

MK_DEFINIR_CLASSE(TMKFicheParametrageMorvane, TMKSkinFormArrondie, nullptr)

namespace {

namespace P = ParametrageOptions;

// The direct-mode screens not freed yet: a screen closed frees itself from
// the main loop, unless its owner freed it first.
std::set<TMKFicheParametrageMorvane*>& EcransDirects() {
  static std::set<TMKFicheParametrageMorvane*> ecrans;
  return ecrans;
}

TMKSkinPanel* Panel(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, TAlign AAlign, int32_t AHauteur) {
  auto* panel = new TMKSkinPanel(AOwner);
  panel->Name = ANom;
  panel->SetBevelOuter(TPanelBevel::bvNone);
  panel->SetShowCaption(false);
  panel->SetParent(AParent);
  panel->SetHeight(AHauteur);
  panel->SetAlign(AAlign);
  return panel;
}

TMKbsSkinButton* Bouton(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, const Chaine& ACaption,
                        int32_t ALeft, int32_t AWidth) {
  auto* bouton = new TMKbsSkinButton(AOwner);
  bouton->Name = ANom;
  bouton->SetParent(AParent);
  bouton->SetCaption(ACaption);
  bouton->SetBounds(ALeft, 6, AWidth, 25);
  return bouton;
}

}  // namespace

TMKFicheParametrageMorvane::TMKFicheParametrageMorvane(TComponent* AOwner, TMKbsSkinData* ASkinData) :
    TMKSkinFormArrondie(AOwner) {
  Name = u"MKFicheParametrageMorvane";
  Construire();
  if (ASkinData != nullptr) SetMKSkinData(ASkinData);
}

TMKFicheParametrageMorvane::~TMKFicheParametrageMorvane() {
  EcransDirects().erase(this);
  // The grid finds no wrapper any more while the screen goes.
  std::vector<TOptionsWrapper*> wrappers;
  wrappers.swap(FWrappers);
  FSelection = -1;
  for (TOptionsWrapper* wrapper : wrappers) wrapper->SetOptionSaisiesDiverses(nullptr);
  if (FModeDirect)
    for (TOptionsWrapper* wrapper : wrappers) delete wrapper;
  delete FElargissements;
  FElargissements = nullptr;
}

void TMKFicheParametrageMorvane::Construire() {
  DisableAlign();
  SetClientWidth(821);
  SetClientHeight(301);
  Resizeable = true;
  SetCaption(LoadResString(rsParametrageTitre));
  SetFermer(true);
  // Opened again where it was last closed, in this run or a later one.
  GarderPlacement(Chaine());

  FPanelChoix = Panel(this, this, u"PanelChoix", TAlign::alTop, 33);
  FComboOptions = new TMKbsSkinComboBox(this);
  FComboOptions->Name = u"ComboOptions";
  FComboOptions->SetParent(FPanelChoix);
  FComboOptions->SetStyle(TComboBoxStyle::csDropDownList);
  FComboOptions->SetSorted(false);
  FComboOptions->SetBounds(8, 6, 305, 21);
  FComboOptions->OnChange = [this] { ComboOptionsChange(); };

  // From the bottom up: the button row, then the defaults' row.
  FPanelBouton = Panel(this, this, u"PanelBouton", TAlign::alBottom, 41);
  FBtnFermer = Bouton(this, FPanelBouton, u"BtnFermer", LoadResString(rsParametrageOk), 0, 75);
  FBtnFermer->OnClick = [this] { BtnFermerClick(); };
  FBtnAnnuler = Bouton(this, FPanelBouton, u"BtnAnnuler", LoadResString(rsParametrageAnnuler), 0, 75);
  FBtnAnnuler->OnClick = [this] { BtnAnnulerClick(); };
  FBtnDemo = Bouton(this, FPanelBouton, u"BtnDemo", LoadResString(rsParametrageExemple), 8, 75);
  FBtnDemo->OnClick = [this] { BtnDemoClick(); };
  FBtnDemo->SetTop(8);
  // "Ok" (or "Fermer") at the right, "Annuler" left of it while shown.
  FPanelBouton->OnResize = [this] {
    const int32_t droite = FPanelBouton->Width() - 8;
    FBtnFermer->SetBounds(droite - 75, 8, 75, 25);
    FBtnAnnuler->SetBounds(droite - 75 - 6 - 75, 8, 75, 25);
  };

  FPanelValeursParDefaut = Panel(this, this, u"PanelValeursParDefaut", TAlign::alBottom, 36);
  FBtnValeursParDefaut = Bouton(this, FPanelValeursParDefaut, u"BtnValeursParDefaut",
                                LoadResString(rsParametrageValeursParDefaut), 8, 209);
  FBtnValeursParDefaut->OnClick = [this] { BtnValeursParDefautClick(); };
  FBtnSave = Bouton(this, FPanelValeursParDefaut, u"BtnSave", LoadResString(rsParametrageSauvegarder), 217, 93);
  FBtnSave->SetHint(LoadResString(rsParametrageSauvegarderBulle));
  FBtnSave->SetShowHint(true);
  FBtnSave->OnClick = [this] { BtnSaveClick(); };
  FMKbsSkinButton1 = Bouton(this, FPanelValeursParDefaut, u"MKbsSkinButton1",
                            LoadResString(rsParametrageSupprimerSauvegarde), 310, 140);
  FMKbsSkinButton1->SetHint(LoadResString(rsParametrageSauvegarderBulle));
  FMKbsSkinButton1->SetShowHint(true);
  FMKbsSkinButton1->OnClick = [this] { SupprimerSauvegardeClick(); };

  FPanelListe = Panel(this, this, u"PanelListe", TAlign::alClient, 0);
  FPopUpListe = new TMKSkinPopupMenu(this);
  FPopUpListe->Name = u"PopUpListe";
  FCmdValeurParDefaut = new TMenuItem(FPopUpListe);
  FCmdValeurParDefaut->Name = u"CmdValeurParDefaut";
  FCmdValeurParDefaut->Caption = LoadResString(rsParametrageValeurParDefaut);
  FCmdValeurParDefaut->OnClick = [this] { CmdValeurParDefautClick(); };
  FPopUpListe->Items().Add(FCmdValeurParDefaut);

  FListeParam = new TMKSkinListe(this);
  FListeParam->Name = u"ListeParam";
  FListeParam->SetParent(FPanelListe);
  FListeParam->SetAlign(TAlign::alClient);
  FListeParam->PopupMenu = FPopUpListe;
  FListeParam->SetDefaultRowHeight(17);
  FListeParam->RedimensionColonnes = true;
  FListeParam->SelectionPlage = true;
  FListeParam->SetFixedRows(1);
  FListeParam->SetQeLOptions(TQeLOptions{qeloModification});
  const TResourceString* titres[] = {&rsParametrageColonneIdentifiant, &rsParametrageColonneDescription,
                                     &rsParametrageColonneType, &rsParametrageColonneValeur};
  const std::vector<int32_t>& largeurs = P::LargeursColonnes();
  for (int32_t c = 0; c < 4; ++c)
    FListeParam->DeclarerColonne(P::kColonnes[c], largeurs[static_cast<size_t>(c)], LoadResString(*titres[c]),
                                 nullptr, [this, c](int32_t, int32_t ARow) -> Chaine {
                                   TOptionsWrapper* wrapper = WrapperCourant();
                                   const int32_t option = P::OptionDeLigne(ARow);
                                   if (wrapper == nullptr || option < 0 || option >= wrapper->GetNbOptions())
                                     return Chaine();
                                   return P::TexteOption(*wrapper, c, option);
                                 });
  // A row whose option is not at its default is drawn in bold, and so is
  // the hint of its cells (the grid gives the cell's weight).
  FListeParam->SurStyleCellule = [this](int32_t, int32_t ARow, TQeLStyleCellule& AStyle) {
    TOptionsWrapper* wrapper = WrapperCourant();
    const int32_t option = P::OptionDeLigne(ARow);
    if (wrapper != nullptr && option >= 0 && option < wrapper->GetNbOptions())
      AStyle.Gras = !wrapper->EstValeurParDefautOptionNumero(option);
  };
  FListeParam->SurRecherche = [this](const Chaine& ATexte) {
    TOptionsWrapper* wrapper = WrapperCourant();
    return wrapper != nullptr ? P::LigneSaisie(*wrapper, ATexte) : -1;
  };
  FListeParam->SurEdition = [this](int32_t, int32_t ARow) { EditerLigne(ARow); };
  FListeParam->SurValidation = [this](int32_t ARow) { EditerLigne(ARow); };

  FElargissements = new TTableElargissementsColonnes();
  for (int32_t c = 0; c < 4; ++c) FElargissements->DefinirElargissement(P::kColonnes[c], P::kPoidsColonnes[c]);
  EnableAlign();
  FPanelBouton->OnResize();
}

TMKFicheParametrageMorvane* TMKFicheParametrageMorvane::AfficherOptions(const std::vector<TOptionsWrapper*>& AWrappers,
                                                                        const Chaine& ACaption, bool AAfficherExemple,
                                                                        TMKbsSkinData* ASkinData) {
  auto* ecran = new TMKFicheParametrageMorvane(&Fenetrage::FichesApplication(), ASkinData);
  ecran->SetCaption(ACaption);
  ecran->FBtnDemo->SetVisible(AAfficherExemple);
  for (TOptionsWrapper* wrapper : AWrappers) ecran->AjouterWrapper(wrapper);
  ecran->FBtnAnnuler->SetVisible(false);
  ecran->FBtnFermer->SetCaption(LoadResString(rsParametrageFermer));
  ecran->FModeDirect = true;
  EcransDirects().insert(ecran);
  ecran->Show();
  return ecran;
}

int32_t TMKFicheParametrageMorvane::EditerOptionsTest(TOptionsWrapperTest& AWrapper, const Chaine& ACaption,
                                                      TMKbsSkinData* ASkinData, bool AAfficherExemple) {
  std::unique_ptr<TMKFicheParametrageMorvane> ecran(
      new TMKFicheParametrageMorvane(&Fenetrage::FichesApplication(), ASkinData));
  ecran->SetCaption(ACaption);
  ecran->FBtnDemo->SetVisible(AAfficherExemple);
  ecran->AjouterWrapper(&AWrapper);
  AWrapper.FromFile();
  return ecran->ShowModal();
}

void TMKFicheParametrageMorvane::AjouterWrapper(TOptionsWrapper* AWrapper) {
  FWrappers.push_back(AWrapper);
  AWrapper->SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(this));
}

TOptionsWrapper* TMKFicheParametrageMorvane::WrapperCourant() const {
  if (FSelection < 0 || FSelection >= static_cast<int32_t>(FWrappers.size())) return nullptr;
  return FWrappers[static_cast<size_t>(FSelection)];
}

bool TMKFicheParametrageMorvane::SaisirValeur(TypeValeurProp& AValeur, const Chaine& ACaption,
                                              const TypeListeString& ANoms, void*) {
  return FrameSaisieDiverse::SaisirValeurProp(GetMKSkinData(), AValeur, ACaption, ANoms);
}

HRESULT TMKFicheParametrageMorvane::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IOptionSaisiesDiverses::IID || AIID == IInterface::IID) {
    *AObj = static_cast<void*>(static_cast<IOptionSaisiesDiverses*>(this));
    return S_OK;
  }
  *AObj = nullptr;
  return E_NOINTERFACE;
}

void TMKFicheParametrageMorvane::DoShow() {
  FPanelChoix->SetVisible(FWrappers.size() > 1);
  const int32_t precedente = FComboOptions->ItemIndex();
  std::vector<Chaine> noms;
  for (const TOptionsWrapper* wrapper : FWrappers) noms.push_back(wrapper->NomOptions());
  FComboOptions->SetItems(noms);
  FComboOptions->SetItemIndex(precedente >= 0 && precedente < static_cast<int32_t>(noms.size()) ? precedente
                                                                                                  : (noms.empty() ? -1 : 0));
  ComboOptionsChange();
  TMKSkinFormArrondie::DoShow();
  if (ApresAffichage != nullptr) ApresAffichage(this);
}

void TMKFicheParametrageMorvane::ComboOptionsChange() {
  FSelection = FComboOptions->ItemIndex();
  TOptionsWrapper* wrapper = WrapperCourant();
  if (wrapper != nullptr) {
    wrapper->Initialiser();
    AjusterColonnes(*wrapper);
  }
  ElargirColonnes();
  FListeParam->SetRowCount(1 + (wrapper != nullptr ? wrapper->GetNbOptions() : 0));
  Redessiner();
}

void TMKFicheParametrageMorvane::AjusterColonnes(const TOptionsWrapper& AWrapper) {
  auto contenu = [&](int32_t AColonne) {
    return P::LargeurTextesColonne(AWrapper, AColonne, FListeParam->Font()) + TQeLStringList::cMargesTexteCellule;
  };
  // The identifiers, types and values whole, at least at the widths the
  // editor starts from: each record is laid out afresh, whatever the one
  // shown before needed.
  const std::vector<int32_t>& depart = P::LargeursColonnes();
  int32_t autres = 0;
  for (int32_t c : {0, 2, 3}) {
    const int32_t largeur = std::max(depart[static_cast<size_t>(c)], contenu(c));
    FListeParam->SetLargeurColonne(P::kColonnes[c], largeur);
    autres += largeur;
  }
  // The descriptions whole too: the window grows for them (never shrinks),
  // within the screen's work area; what it still cannot show, the cells'
  // hints do. The column is set first: the window's growth shares out what
  // is left over (Resize).
  const int32_t description = contenu(1);
  const int32_t place = FListeParam->ClientWidth() - autres;
  int32_t ajout = 0;
  if (description > place) {
    const QScreen* ecran = Widget()->screen() != nullptr ? Widget()->screen() : QGuiApplication::primaryScreen();
    const QRect zone = ecran != nullptr ? ecran->availableGeometry() : QRect();
    ajout = std::max(0, std::min(description - place, zone.width() - Width()));
    FListeParam->SetLargeurColonne(P::kColonnes[1], std::max(depart[1], std::min(description, place + ajout)));
    if (ajout > 0) {
      // The grid fills the window: it grows as much.
      SetClientWidth(ClientWidth() + ajout);
      if (Left() + Width() > zone.x() + zone.width())
        SetLeft(std::max<int32_t>(zone.x(), zone.x() + zone.width() - Width()));
    }
    return;
  }
  FListeParam->SetLargeurColonne(P::kColonnes[1], std::max(depart[1], description));
}

void TMKFicheParametrageMorvane::ElargirColonnes() {
  const int32_t reste = FListeParam->ClientWidth() - FListeParam->LargeurColonnes();
  if (reste <= 0) return;
  FElargissements->Elargir(*FListeParam, reste);
}

void TMKFicheParametrageMorvane::Resize() {
  TMKSkinFormArrondie::Resize();
  if (FListeParam != nullptr && FElargissements != nullptr) ElargirColonnes();
}

void TMKFicheParametrageMorvane::Redessiner() { FListeParam->Redessiner(); }

void TMKFicheParametrageMorvane::EditerLigne(int32_t ALigne) {
  TOptionsWrapper* wrapper = WrapperCourant();
  if (wrapper == nullptr) return;
  P::EditerLigne(*wrapper, ALigne, static_cast<TControl*>(this), FModeDirect);
  Redessiner();
}

void TMKFicheParametrageMorvane::BtnValeursParDefautClick() {
  TOptionsWrapper* wrapper = WrapperCourant();
  if (wrapper == nullptr) return;
  P::ValeursParDefaut(*wrapper, FModeDirect);
  Redessiner();
}

void TMKFicheParametrageMorvane::CmdValeurParDefautClick() {
  TOptionsWrapper* wrapper = WrapperCourant();
  if (wrapper == nullptr) return;
  P::ValeursParDefautLignes(*wrapper, FListeParam->LignesSelectionnees(), FModeDirect);
  Redessiner();
}

void TMKFicheParametrageMorvane::BtnSaveClick() {
  if (TOptionsWrapper* wrapper = WrapperCourant()) wrapper->ToFile();
}

void TMKFicheParametrageMorvane::SupprimerSauvegardeClick() {
  if (TOptionsWrapper* wrapper = WrapperCourant()) wrapper->DeleteFile();
}

void TMKFicheParametrageMorvane::BtnFermerClick() {
  if (FModeDirect)
    Close();
  else
    SetModalResult(mrOk);
}

void TMKFicheParametrageMorvane::BtnAnnulerClick() { SetModalResult(mrCancel); }

void TMKFicheParametrageMorvane::BtnDemoClick() {
  TOptionsWrapperTest wrapper;
  wrapper.SetNomOptions(LoadResString(rsParametrageNomTest));
  wrapper.Initialiser();
  if (EditerOptionsTest(wrapper, LoadResString(rsParametrageJeuxDeTests), GetMKSkinData(), false) == mrOk)
    wrapper.Valider();
}

void TMKFicheParametrageMorvane::DoClose() {
  // The widths the next screen of the program starts from; the kit saves
  // the placement.
  std::vector<int32_t>& largeurs = P::LargeursColonnes();
  for (int32_t c = 0; c < 4; ++c) largeurs[static_cast<size_t>(c)] = FListeParam->LargeurColonne(P::kColonnes[c]);
  TMKSkinFormArrondie::DoClose();
  if (FModeDirect) {
    TMKFicheParametrageMorvane* ecran = this;
    PosterSurThreadPrincipal([ecran] {
      if (EcransDirects().count(ecran) != 0) delete ecran;
    });
  }
}
