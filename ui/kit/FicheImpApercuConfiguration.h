#pragma once
// TFicheApercuImpConfiguration: the print preview's page selection ("Pages
// à imprimer"): all the pages, the current one, or a range typed in two
// edits, and the number of copies. Its TDocumentImprime holds the choice:
// the preview fills it before showing the form modally and reads it after.
// Main thread only.
#include <cstdint>

#include "ui/kit/FormArrondie.h"

class TMKbsSkinButton;
class TMKbsSkinEdit;
class TMKSkinGroupBox;
class TMKSkinPanel;
class TMKSkinRadioButton;

struct TDocumentImprime {
  int32_t NombrePage = 0;
  int32_t PageCourante = 0;
  int32_t PremierePage = 0;
  int32_t DernierePage = 0;
  int32_t NombreCopie = 1;
};

class TFicheApercuImpConfiguration : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheApercuImpConfiguration);

 public:
  explicit TFicheApercuImpConfiguration(TComponent* AOwner);
  static TComponent* Creer(TComponent* AOwner) { return new TFicheApercuImpConfiguration(AOwner); }

  TDocumentImprime& Document() { return FDocument; }

  TMKSkinGroupBox* GroupBoxSelectionPage = nullptr;
  TMKSkinRadioButton* RadioBoutonToutesLesPages = nullptr;
  TMKSkinRadioButton* RadioBoutonPageEnCours = nullptr;
  TMKSkinRadioButton* RadioBoutonPagesChoisies = nullptr;
  TMKbsSkinEdit* EditPremierePageImp = nullptr;
  TMKSkinPanel* LabelA = nullptr;
  TMKbsSkinEdit* EditDernierePageImp = nullptr;
  TMKSkinPanel* LabelNombreCopies = nullptr;
  TMKbsSkinEdit* EditNombreCopies = nullptr;
  TMKbsSkinButton* BoutonFermer = nullptr;

  // The handlers, as the controls call them.
  void RadioBoutonToutesLesPagesClick();
  void RadioBoutonPageEnCoursClick();
  void RadioBoutonPagesChoisiesClick();
  void EditPremierePageImpExit();
  void EditDernierePageImpExit();
  void EditNombreCopiesChange();

 protected:
  void DoShow() override;

 private:
  void Construire();
  // The edit's text as a whole number; false when it is none.
  static bool LireEntier(const TMKbsSkinEdit& AEdit, int32_t& AValeur);
  TDocumentImprime FDocument;
};
