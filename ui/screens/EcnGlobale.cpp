#include "ui/screens/EcnGlobale.h"

#include "ui/kit/DialoguesFichier.h"
#include "ui/kit/IHMGestionFichierAppGraphique.h"
#include "ui/kit/MKbsColorCtrls.h"
#include "ui/kit/VclDlgs.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TFicheGlobale, TCustomForm, nullptr)

namespace {

constexpr int32_t cNombreOptionsZip = 5;

TFicheGlobale* GFicheGlobale = nullptr;

}  // namespace

TFicheGlobale::TFicheGlobale(TComponent* AOwner) : TCustomForm(AOwner) {
  Name = u"FicheGlobale";
  FOpenDialogVLM = new TOpenDialog(this);
  FOpenDialogVLM->Name = u"OpenDialogVLM";
  FOpenDialogVLM->Options =
      TOpenOptions{ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofFileMustExist, ofEnableSizing};
  FOpenDialogVLM->SetFilter(LoadResString(rsEcrGlobaleFiltreOuverture));
  FSaveDialogVLM = new TSaveDialog(this);
  FSaveDialogVLM->Name = u"SaveDialogVLM";
  FSaveDialogVLM->Options = TOpenOptions{ofPathMustExist, ofCreatePrompt, ofEnableSizing};
  FParametreZipSaveDialog1 = new TParametreZipSaveDialog(this);
  FParametreZipSaveDialog1->Name = u"ParametreZipSaveDialog1";
  FColorDialog = new TMKbsSkinColorDialog(this);
  FColorDialog->Name = u"ColorDialog";
  FormCreate();
}

TFicheGlobale::~TFicheGlobale() { FormDestroy(); }

void TFicheGlobale::FormCreate() {
  SetVisible(false);
  for (int32_t i = 1; i <= 4; ++i) FParametreZipSaveDialog1->Parametre(i)->SetChecked(false);
  FParametreZipSaveDialog1->Parametre05()->SetChecked(true);
  FParametreZipSaveDialog1->Parametre05()->SetCaption(LoadResString(rsEcrGlobaleJournalEvenements));
  FParametreZipSaveDialog1->SetNombreDeParametre(cNombreOptionsZip);
  GFicheGlobale = this;
  IHMGestionFichierAppGraphique::InstallerSaveDialogVLM(FSaveDialogVLM);
}

void TFicheGlobale::FormDestroy() {
  if (IHMGestionFichierAppGraphique::SaveDialogVLMInstalle() == FSaveDialogVLM)
    IHMGestionFichierAppGraphique::InstallerSaveDialogVLM(nullptr);
  if (GFicheGlobale == this) GFicheGlobale = nullptr;
}

TFicheGlobale* EcnGlobale::FicheGlobale() { return GFicheGlobale; }
