#include "ui/kit/FrameSaisieDiverse.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/Conversions.h"
#include "shell/EncodageSetOf.h"
#include "shell/Proprietes.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/SkinBoiteDeDialogue.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinScrollBox.h"

MK_DEFINIR_CLASSE(TFrameDeSaisieDiverse, TMKSkinFrame, nullptr)

namespace {

// The frame as its form describes it, and the place of its editor.
constexpr int32_t kLargeurCadreSaisie = 396;
constexpr int32_t kHauteurCadreSaisie = 96;
constexpr int32_t kEpaisseurBarreSaisie = 19;
constexpr int32_t kMargeEditeurSaisie = 10;
constexpr int32_t kHauteurEditeurSaisie = 17;
constexpr int32_t kHauteurCaseSaisie = 15;
constexpr int32_t kEcartCasesSaisie = 5;
constexpr int32_t kTailleSetSaisieMax = 32;

// The set's bytes that a value of ATailleSet bytes holds (a set is 32 bytes
// at most).
size_t OctetsSetSaisie(int32_t ATailleSet) { return static_cast<size_t>(std::clamp(ATailleSet, 0, kTailleSetSaisieMax)); }

// A date field holds nothing when its text is only the mask's separators and
// blanks.
bool DateSaisieVide(const Chaine& ATexte) {
  return std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c == u' ' || c == u'/'; });
}

}  // namespace

namespace FrameSaisieDiverse {

void (*ApresCreationBoite)(TMKCustomBoiteDeDialogue* ABoite) = nullptr;

}  // namespace FrameSaisieDiverse

// ---- TFrameDeSaisieDiverse

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(TComponent* AOwner) : TMKSkinFrame(AOwner) {
  SetBounds(0, 0, kLargeurCadreSaisie, kHauteurCadreSaisie);
  SetTabStop(true);

  FPanelScrollBox = new TMKSkinPanel(this);
  FPanelScrollBox->Name = u"PanelScrollBox";
  FPanelScrollBox->SetBevelOuter(TPanelBevel::bvNone);
  FPanelScrollBox->SetShowCaption(false);
  FPanelScrollBox->SetBounds(0, 0, kLargeurCadreSaisie, kHauteurCadreSaisie);
  FPanelScrollBox->SetParent(this);
  FPanelScrollBox->SetAlign(TAlign::alClient);

  FScrollBarH = new TMKbsSkinScrollBar(this);
  FScrollBarH->Name = u"ScrollBarH";
  FScrollBarH->SkinDataName = u"hscrollbar";
  FScrollBarH->SetKind(TScrollBarKind::sbHorizontal);
  FScrollBarH->SetBounds(0, kHauteurCadreSaisie - kEpaisseurBarreSaisie, kLargeurCadreSaisie, kEpaisseurBarreSaisie);
  FScrollBarH->Hide();
  FScrollBarH->SetParent(FPanelScrollBox);
  FScrollBarH->SetAlign(TAlign::alBottom);

  FScrollBarV = new TMKbsSkinScrollBar(this);
  FScrollBarV->Name = u"ScrollBarV";
  FScrollBarV->SkinDataName = u"vscrollbar";
  FScrollBarV->SetKind(TScrollBarKind::sbVertical);
  FScrollBarV->SetBounds(kLargeurCadreSaisie - kEpaisseurBarreSaisie, 0, kEpaisseurBarreSaisie, kHauteurCadreSaisie);
  FScrollBarV->Hide();
  FScrollBarV->SetParent(FPanelScrollBox);
  FScrollBarV->SetAlign(TAlign::alRight);

  FScrollBoxSaisie = new TMKbsSkinScrollBox(this);
  FScrollBoxSaisie->Name = u"ScrollBoxSaisie";
  FScrollBoxSaisie->SkinDataName = u"scrollbox";
  FScrollBoxSaisie->SetParent(FPanelScrollBox);
  FScrollBoxSaisie->SetAlign(TAlign::alClient);
  FScrollBoxSaisie->SetHScrollBar(FScrollBarH);
  FScrollBoxSaisie->SetVScrollBar(FScrollBarV);

  FComboSaisie = new TMKbsSkinComboBox(this);
  FComboSaisie->Name = u"ComboSaisie";
  FComboSaisie->SkinDataName = u"combobox";
  FComboSaisie->SetStyle(TComboBoxStyle::csDropDownList);
  FComboSaisie->SetSorted(false);
  FComboSaisie->SetAutoComplete(true);
  FComboSaisie->SetDropDownCount(8);
  FComboSaisie->SetParent(FScrollBoxSaisie);

  FEditChaine = new TMKbsSkinEdit(this);
  FEditChaine->Name = u"EditChaine";
  FEditChaine->SkinDataName = u"edit";
  FEditChaine->OnKeyUp = [this](int32_t& AKey, TShiftState AShift) { EditKeyDown(AKey, AShift); };
  FEditChaine->SetParent(FScrollBoxSaisie);

  FEditNumerique = new TMKbsSkinNumericEdit(this);
  FEditNumerique->Name = u"EditNumerique";
  FEditNumerique->SkinDataName = u"edit";
  FEditNumerique->SetValueType(TValueType::vtInteger);
  FEditNumerique->SetDecimal(14);
  FEditNumerique->UpDownKeys = false;
  FEditNumerique->OnKeyUp = [this](int32_t& AKey, TShiftState AShift) { EditKeyDown(AKey, AShift); };
  FEditNumerique->SetParent(FScrollBoxSaisie);

  // The mask, its 10 characters and the calendar (200 x 150, weeks from
  // Monday, today not chosen) are the date field's own.
  FEditDate = new TMKbsSkinDateEdit(this);
  FEditDate->Name = u"EditDate";
  FEditDate->SkinDataName = u"buttonedit";
  FEditDate->SetMaxLength(10);
  FEditDate->SetParent(FScrollBoxSaisie);
}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() { MKSkinFrameDestroy(); }

TMKSkinFrame* TFrameDeSaisieDiverse::Nouveau(TComponent* AOwner) { return new TFrameDeSaisieDiverse(AOwner); }

TMKCustomFrame* TFrameDeSaisieDiverse::Classe(TComponent* AOwner, TMKbsSkinData* ASkinData) {
  return TMKSkinFrame::Creer(&Nouveau, AOwner, ASkinData);
}

void TFrameDeSaisieDiverse::MKSkinFrameCreate() { FCheckBoxes.clear(); }

void TFrameDeSaisieDiverse::MKSkinFrameDestroy() { LibererCheckBoxes(); }

void TFrameDeSaisieDiverse::LibererCheckBoxes() {
  for (TMKSkinCheckBox* c : FCheckBoxes) delete c;
  FCheckBoxes.clear();
}

void TFrameDeSaisieDiverse::Montrer(TWinControl& AEditeur, int32_t AX, int32_t AY, int32_t AW, int32_t AH) {
  AEditeur.SetBounds(AX, AY, AW, AH);
  AEditeur.Show();
}

void TFrameDeSaisieDiverse::InitialiserSaisie(uint8_t AGenre, const void* AValeur, int32_t ATailleSet,
                                              const TypeListeString& ANoms) {
  FGenre = AGenre;
  FNoms = ANoms;
  FTailleSet = ATailleSet;
  FEditeurFocus = nullptr;
  for (int32_t i = 0; i < FScrollBoxSaisie->ControlCount(); ++i) FScrollBoxSaisie->Controls(i)->Hide();

  const int32_t x = kMargeEditeurSaisie;
  int32_t y = kMargeEditeurSaisie;
  const int32_t w = (FScrollBoxSaisie->Width() - kMargeEditeurSaisie) * 80 / 100;
  const int32_t h = kHauteurEditeurSaisie;
  const bool avecNoms = ANoms.Count() > 0;
  TWinControl* editeur = nullptr;
  bool avecCases = false;

  switch (AGenre) {
    case 0:
    case 1: {
      const int64_t valeur = AGenre == 0 ? static_cast<int64_t>(*static_cast<const int32_t*>(AValeur))
                                         : static_cast<int64_t>(*static_cast<const uint32_t*>(AValeur));
      if (avecNoms) {
        Montrer(*FComboSaisie, x, y, w, h);
        FComboSaisie->Clear();
        for (int32_t i = 0; i < ANoms.Count(); ++i) FComboSaisie->AddItem(ANoms.Element(i));
        // A value that is no position of the list chooses nothing.
        FComboSaisie->SetItemIndex(valeur < ANoms.Count() ? static_cast<int32_t>(valeur) : -1);
        editeur = FComboSaisie;
      } else {
        FEditNumerique->SetValueType(TValueType::vtInteger);
        FEditNumerique->SetValue(static_cast<double>(valeur));
        Montrer(*FEditNumerique, x, y, w, h);
        editeur = FEditNumerique;
      }
      break;
    }
    case 2:
      FEditChaine->SetText(IntToStr(*static_cast<const int64_t*>(AValeur)));
      Montrer(*FEditChaine, x, y, w, h);
      editeur = FEditChaine;
      break;
    case 3:
      FEditNumerique->SetValueType(TValueType::vtFloat);
      FEditNumerique->SetValue(static_cast<double>(*static_cast<const Extended*>(AValeur)));
      Montrer(*FEditNumerique, x, y, w, h);
      editeur = FEditNumerique;
      break;
    case 4:
      FEditChaine->SetText(*static_cast<const Chaine*>(AValeur));
      Montrer(*FEditChaine, x, y, w, h);
      editeur = FEditChaine;
      break;
    case 5: {
      TypeByteSet set;
      std::memcpy(set.FOctets, AValeur, OctetsSetSaisie(ATailleSet));
      if (avecNoms) {
        LibererCheckBoxes();
        avecCases = true;
        for (int32_t i = 0; i < ANoms.Count(); ++i) {
          auto* c = new TMKSkinCheckBox(this);
          FCheckBoxes.push_back(c);
          c->SetParent(FScrollBoxSaisie);
          if (GetMKSkinData() != nullptr) c->SetMKSkinData(GetMKSkinData());
          c->SetBounds(x, y, w, kHauteurCaseSaisie);
          c->SetCaption(ANoms.Element(i));
          // A name given twice stands for the member of its first place.
          const int32_t membre = ANoms.IndexDe(ANoms.Element(i), 0);
          c->SetChecked(membre <= 255 && set.Contient(static_cast<uint8_t>(membre)));
          c->Show();
          y += c->Height() + kEcartCasesSaisie;
        }
      } else {
        Chaine texte;
        if (!TEncodageSetOf::EncoderSetOfEnCHaine(texte, set)) texte.clear();
        FEditChaine->SetText(texte);
        Montrer(*FEditChaine, x, y, w, h);
        editeur = FEditChaine;
      }
      break;
    }
    case 6:
      FEditDate->SetDate(*static_cast<const TDateTime*>(AValeur));
      Montrer(*FEditDate, x, y, w, h);
      break;
    default: break;
  }
  if (AGenre <= 5 && !avecCases) FEditeurFocus = editeur;
}

bool TFrameDeSaisieDiverse::LireValeur(void* AValeur) const {
  const bool avecNoms = FNoms.Count() > 0;
  switch (FGenre) {
    case 0:
    case 1: {
      int64_t valeur = 0;
      if (avecNoms) {
        valeur = FComboSaisie->ItemIndex();
        if (valeur < 0) return false;
      } else {
        // A field that holds no number is not 0: the value stays.
        if (!FEditNumerique->ValeurLisible()) return false;
        const double lue = std::round(FEditNumerique->Value());
        const double plancher = FGenre == 0 ? std::numeric_limits<int32_t>::min() : 0.0;
        const double plafond =
            FGenre == 0 ? double(std::numeric_limits<int32_t>::max()) : double(std::numeric_limits<uint32_t>::max());
        valeur = static_cast<int64_t>(std::clamp(lue, plancher, plafond));
      }
      if (FGenre == 0)
        *static_cast<int32_t*>(AValeur) = static_cast<int32_t>(valeur);
      else
        *static_cast<uint32_t*>(AValeur) = static_cast<uint32_t>(valeur);
      return true;
    }
    case 2: {
      int64_t valeur = 0;
      if (!TryStrToInt64(FEditChaine->Text(), valeur)) return false;
      *static_cast<int64_t*>(AValeur) = valeur;
      return true;
    }
    case 3:
      if (!FEditNumerique->ValeurLisible()) return false;
      *static_cast<Extended*>(AValeur) = static_cast<Extended>(FEditNumerique->Value());
      return true;
    case 4: *static_cast<Chaine*>(AValeur) = FEditChaine->Text(); return true;
    case 5: {
      TypeByteSet set;
      if (avecNoms) {
        for (size_t n = 0; n < FCheckBoxes.size() && n <= 255; ++n)
          if (FCheckBoxes[n]->Checked()) set.Inclure(static_cast<uint8_t>(n));
      } else {
        if (!TEncodageSetOf::DecoderChaineEnSetOf(FEditChaine->Text(), set)) return false;
        if (FTailleSet < 1) return false;
      }
      std::memcpy(AValeur, set.FOctets, OctetsSetSaisie(FTailleSet));
      return true;
    }
    case 6: {
      // A date typed in part is not the empty date.
      const TDateTime date = FEditDate->Date();
      if (date == 0 && !DateSaisieVide(FEditDate->Text())) return false;
      *static_cast<TDateTime*>(AValeur) = date;
      return true;
    }
    default: return true;
  }
}

void TFrameDeSaisieDiverse::MKSkinFrameShowingChanged() {
  if (FEditeurFocus != nullptr && FEditeurFocus->Visible() && FEditeurFocus->CanFocus()) FEditeurFocus->SetFocus();
  // Once the frame is laid out in its box: queued, as the box's range
  // follows the sizes the showing gives.
  QMetaObject::invokeMethod(
      Widget(), [this] { RecalculerDefilement(); }, Qt::QueuedConnection);
}

void TFrameDeSaisieDiverse::RecalculerDefilement() {
  FPanelScrollBox->DisableAlign();
  FScrollBarH->Hide();
  FScrollBarV->Hide();
  FPanelScrollBox->EnableAlign();
  FScrollBoxSaisie->SuivreBarres();
  // A bar the box shows while the panel lays it out finds the layout
  // already running: the panel lays out again until the bars stay as they
  // are.
  for (int32_t i = 0; i < 3; ++i) {
    const bool h = FScrollBarH->Visible();
    const bool v = FScrollBarV->Visible();
    FPanelScrollBox->Realign();
    if (h == FScrollBarH->Visible() && v == FScrollBarV->Visible()) break;
  }
}

void TFrameDeSaisieDiverse::EditKeyDown(int32_t& AKey, TShiftState) {
  if (AKey != kToucheEntree && AKey != kToucheEntreePave) return;
  if (auto* boite = dynamic_cast<TMKCustomBoiteDeDialogue*>(FicheParente())) boite->FocusBouton(MKBOK);
}

// ---- the routines

namespace FrameSaisieDiverse {

bool SaisirValeur(TMKbsSkinData* ASkinData, void* AValeur, const Chaine& ACaption, int32_t ATailleSet,
                  const TypeListeString& ANoms, uint8_t AGenre, TControl* AControle) {
  // Without windows there is no one to ask: the value stays.
  if (!Fenetrage::Ouvert()) return false;
  std::unique_ptr<TMKSkinBoiteDeDialogue> boite(new TMKSkinBoiteDeDialogue(
      &Fenetrage::FichesApplication(), ASkinData, &TFrameDeSaisieDiverse::Classe, ACaption, {MKBCancel, MKBOK}));
  auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(boite->Cadre());
  if (cadre == nullptr) return false;
  cadre->InitialiserSaisie(AGenre, AValeur, ATailleSet, ANoms);
  boite->AjusterAuCadre();
  if (AControle != nullptr) {
    boite->Position = TPosition::poDesigned;
    boite->SetBounds(AControle->Left() + (AControle->Width() - boite->Width()) / 2,
                     AControle->Top() + (AControle->Height() - boite->Height()) / 2, boite->Width(), boite->Height());
  }
  if (ApresCreationBoite != nullptr) ApresCreationBoite(boite.get());
  boite->Afficher();
  return boite->BoutonPresse() == MKBOK && cadre->LireValeur(AValeur);
}

bool SaisirValeurProp(TMKbsSkinData* ASkinData, TypeValeurProp& AValeur, const Chaine& ACaption,
                      const TypeListeString& ANoms, TControl* AControle) {
  switch (AValeur.TypeProp) {
    case tvInteger: {
      int32_t v = AValeur.VInteger;
      if (!SaisirValeur(ASkinData, &v, ACaption, -1, ANoms, 0, AControle)) return false;
      AValeur = TypeValeurProp(v);
      return true;
    }
    case tvCardinal: {
      uint32_t v = AValeur.VCardinal;
      if (!SaisirValeur(ASkinData, &v, ACaption, -1, ANoms, 1, AControle)) return false;
      AValeur = TypeValeurProp(v);
      return true;
    }
    case tvInt64: {
      int64_t v = AValeur.VInt64;
      if (!SaisirValeur(ASkinData, &v, ACaption, -1, ANoms, 2, AControle)) return false;
      AValeur = TypeValeurProp(v);
      return true;
    }
    case tvExtended: {
      Extended v = AValeur.VExtended;
      if (!SaisirValeur(ASkinData, &v, ACaption, -1, ANoms, 3, AControle)) return false;
      AValeur = TypeValeurProp(v);
      return true;
    }
    case tvString: {
      Chaine v = AValeur.AsString();
      if (!SaisirValeur(ASkinData, &v, ACaption, -1, ANoms, 4, AControle)) return false;
      AValeur = TypeValeurProp(v);
      return true;
    }
    case tvSet: {
      TypeByteSet v = AValeur.VSet;
      if (!SaisirValeur(ASkinData, v.FOctets, ACaption, kTailleSetSaisieMax, ANoms, 5, AControle)) return false;
      AValeur.VSet = v;
      return true;
    }
    case tvTDateTime: {
      TDateTime v = AValeur.VTDateTime;
      if (!SaisirValeur(ASkinData, &v, ACaption, -1, ANoms, 6, AControle)) return false;
      AValeur = TypeValeurProp::DateHeure(v);
      return true;
    }
    case tvBoolean:
    case tvProprietes:
    case tvBlob: return false;
  }
  return false;
}

}  // namespace FrameSaisieDiverse
