#include "ui/kit/FicheImpApercuConfiguration.h"

#include "platform/Conversions.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"

MK_DEFINIR_CLASSE(TFicheApercuImpConfiguration, TMKSkinFormArrondie, nullptr)

namespace {

TMKSkinRadioButton* RadioSelection(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, const Chaine& ACaption,
                          int32_t ALeft, int32_t ATop, int32_t AWidth) {
  auto* radio = new TMKSkinRadioButton(AOwner);
  radio->Name = ANom;
  radio->SetParent(AParent);
  radio->SetCaption(ACaption);
  radio->GroupeIndex = 0;
  radio->SetBounds(ALeft, ATop, AWidth, 17);
  return radio;
}

TMKbsSkinEdit* EditSelection(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft, int32_t ATop) {
  auto* edit = new TMKbsSkinEdit(AOwner);
  edit->Name = ANom;
  edit->SetParent(AParent);
  edit->SetMaxLength(4);
  edit->SetBounds(ALeft, ATop, 40, 21);
  return edit;
}

TMKSkinPanel* LabelSelection(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, const Chaine& ACaption,
                    int32_t ALeft, int32_t ATop, int32_t AWidth) {
  auto* label = new TMKSkinPanel(AOwner);
  label->Name = ANom;
  label->SetParent(AParent);
  label->SetParentColor(true);
  label->SetCouleurSkin(TCouleurSkin::tcsAucune);
  label->SetCaption(ACaption);
  label->SetBounds(ALeft, ATop, AWidth, 21);
  return label;
}

}  // namespace

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  Name = u"FicheApercuImpConfiguration";
  Construire();
}

void TFicheApercuImpConfiguration::Construire() {
  DisableAlign();
  SetCaption(LoadResString(rsApercuPagesAImprimer));
  SetFermer(true);
  KeyPreview = true;
  Position = TPosition::poScreenCenter;
  SetClientWidth(285);
  SetClientHeight(143);

  GroupBoxSelectionPage = new TMKSkinGroupBox(this);
  GroupBoxSelectionPage->Name = u"GroupBoxSelectionPage";
  GroupBoxSelectionPage->SetParent(this);
  GroupBoxSelectionPage->SetCaption(u" Sélection de pages ");
  GroupBoxSelectionPage->SetBounds(8, 6, 269, 90);
  RadioBoutonToutesLesPages =
      RadioSelection(this, GroupBoxSelectionPage, u"RadioBoutonToutesLesPages", u"Toutes ", 10, 4, 240);
  RadioBoutonPageEnCours = RadioSelection(this, GroupBoxSelectionPage, u"RadioBoutonPageEnCours", u"Page en cours", 10, 24, 240);
  RadioBoutonPagesChoisies = RadioSelection(this, GroupBoxSelectionPage, u"RadioBoutonPagesChoisies", u"Page de ", 10, 46, 90);
  EditPremierePageImp = EditSelection(this, GroupBoxSelectionPage, u"EditPremierePageImp", 104, 44);
  LabelA = LabelSelection(this, GroupBoxSelectionPage, u"LabelA", u"à", 146, 44, 20);
  EditDernierePageImp = EditSelection(this, GroupBoxSelectionPage, u"EditDernierePageImp", 168, 44);

  LabelNombreCopies = LabelSelection(this, this, u"LabelNombreCopies", u"Nb. de copies : ", 8, 110, 96);
  EditNombreCopies = EditSelection(this, this, u"EditNombreCopies", 106, 110);
  EditNombreCopies->SetText(u"1");
  BoutonFermer = new TMKbsSkinButton(this);
  BoutonFermer->Name = u"BoutonFermer";
  BoutonFermer->SetParent(this);
  BoutonFermer->SetCaption(u"Fermer");
  BoutonFermer->SetBounds(202, 108, 75, 25);
  EnableAlign();

  RadioBoutonToutesLesPages->OnClick = [this] { RadioBoutonToutesLesPagesClick(); };
  RadioBoutonPageEnCours->OnClick = [this] { RadioBoutonPageEnCoursClick(); };
  RadioBoutonPagesChoisies->OnClick = [this] { RadioBoutonPagesChoisiesClick(); };
  EditPremierePageImp->OnExit = [this] { EditPremierePageImpExit(); };
  EditDernierePageImp->OnExit = [this] { EditDernierePageImpExit(); };
  EditNombreCopies->OnChange = [this] { EditNombreCopiesChange(); };
  BoutonFermer->OnClick = [this] { Close(); };
}

void TFicheApercuImpConfiguration::DoShow() {
  SetCaption(LoadResString(rsApercuPagesAImprimer));
  const TDocumentImprime& document = FDocument;
  RadioBoutonToutesLesPages->SetChecked(true);
  // Setting it again runs its click all the same.
  RadioBoutonToutesLesPagesClick();
  const bool plusieurs = document.NombrePage > 1;
  for (TControl* controle : std::initializer_list<TControl*>{RadioBoutonPageEnCours, RadioBoutonPagesChoisies,
                                                             EditPremierePageImp, EditDernierePageImp, LabelA})
    controle->SetEnabled(plusieurs);
  GroupBoxSelectionPage->SetCaption(u" " + LoadResString(rsApercuSelectionDePages) + u" ");
  RadioBoutonToutesLesPages->SetCaption(LoadResString(rsApercuToutes));
  RadioBoutonPageEnCours->SetCaption(LoadResString(rsApercuPageEnCours) + u" (" + LoadResString(rsApercuNumero) +
                                     IntToStr(document.PageCourante) + u")");
  RadioBoutonPagesChoisies->SetCaption(LoadResString(rsApercuPages) + u" " + LoadResString(rsApercuDe));
  LabelA->SetCaption(LoadResString(rsApercuA));
  LabelNombreCopies->SetCaption(LoadResString(rsApercuNombreDeCopies));
  BoutonFermer->SetCaption(LoadResString(rsApercuFermer));
  EditPremierePageImp->SetText(IntToStr(document.PremierePage));
  EditDernierePageImp->SetText(IntToStr(document.DernierePage));
  EditNombreCopies->SetText(IntToStr(document.NombreCopie));
  TMKSkinFormArrondie::DoShow();
}

bool TFicheApercuImpConfiguration::LireEntier(const TMKbsSkinEdit& AEdit, int32_t& AValeur) {
  return TryStrToInt(AEdit.Text(), AValeur);
}

void TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick() {
  FDocument.PremierePage = FDocument.NombrePage > 0 ? 1 : 0;
  FDocument.DernierePage = FDocument.NombrePage;
}

void TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick() {
  FDocument.PremierePage = FDocument.PageCourante;
  FDocument.DernierePage = FDocument.PageCourante;
}

void TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick() {
  int32_t valeur = 0;
  if (LireEntier(*EditPremierePageImp, valeur)) FDocument.PremierePage = valeur;
  if (LireEntier(*EditDernierePageImp, valeur)) FDocument.DernierePage = valeur;
}

void TFicheApercuImpConfiguration::EditPremierePageImpExit() {
  int32_t valeur = 0;
  if (!LireEntier(*EditPremierePageImp, valeur) || valeur < 1 || valeur > FDocument.DernierePage)
    EditPremierePageImp->SetText(IntToStr(FDocument.PremierePage));
  else
    FDocument.PremierePage = valeur;
}

void TFicheApercuImpConfiguration::EditDernierePageImpExit() {
  int32_t valeur = 0;
  if (!LireEntier(*EditDernierePageImp, valeur) || valeur < FDocument.PremierePage ||
      valeur > FDocument.NombrePage)
    EditDernierePageImp->SetText(IntToStr(FDocument.DernierePage));
  else
    FDocument.DernierePage = valeur;
}

void TFicheApercuImpConfiguration::EditNombreCopiesChange() {
  const Chaine texte = EditNombreCopies->Text();
  if (texte.empty() || texte == u"0") {
    // Writing the text comes back here with "1".
    EditNombreCopies->SetText(u"1");
    return;
  }
  int32_t valeur = 0;
  if (TryStrToInt(texte, valeur)) FDocument.NombreCopie = valeur;
}
