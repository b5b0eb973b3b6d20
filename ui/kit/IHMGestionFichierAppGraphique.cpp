#include "ui/kit/IHMGestionFichierAppGraphique.h"

#include "datacore/NetFichier.h"
#include "datacore/Progression.h"
#include "foundation/BaseCourante.h"
#include "foundation/ExceptionNet.h"
#include "foundation/I_Resultat.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "ui/kit/Composants.h"
#include "ui/kit/DialoguesFichier.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/MKFichePatience.h"
#include "ui/kit/RessourcesKit.h"

MK_DEFINIR_CLASSE(TIHMGestionFichierAppGraphique, TObjetInterfacable, nullptr)

namespace {

// Oui and Non.
constexpr TypeBoutonsBoiteMessage cBoutonsQuestion = BM_Oui | BM_Non;
constexpr int32_t cReponseOui = 6;

TSaveDialog* GSaveDialogVLM = nullptr;

Chaine FiltreExtension(const Chaine& AExtension) { return Format(u"(*%s)|*%s", {AExtension, AExtension}); }

// The extension of a path's last name, its dot included; empty without.
Chaine ExtensionDe(const Chaine& AChemin) {
  const size_t separateur = AChemin.find_last_of(u"/\\");
  const size_t debut = separateur == Chaine::npos ? 0 : separateur + 1;
  const size_t point = AChemin.rfind(u'.');
  return point == Chaine::npos || point <= debut ? Chaine() : AChemin.substr(point);
}

}  // namespace

TIHMGestionFichierAppGraphique::TIHMGestionFichierAppGraphique()
    : TObjetInterfacable(true), FComposants(std::make_unique<TComponent>(nullptr)) {}

TIHMGestionFichierAppGraphique::~TIHMGestionFichierAppGraphique() = default;

IPtr<IProgression> TIHMGestionFichierAppGraphique::CreerProgression(const Chaine& ATexte, uint32_t AStyle) {
  // The skinned window in the dialogs' skin; it lives as long as its
  // references.
  IPtr<IInstanciateurProgression> instanciateur(new TInstanciateurProgressionSkinnee(I_GestionSkin::GestionSkin()));
  IPtr<IProgression> progression;
  instanciateur->CreerProgression(ATexte, static_cast<TypeOptionsProgression>(AStyle), progression);
  return progression;
}

bool TIHMGestionFichierAppGraphique::TraiterException(const Exception& AException) {
  Chaine texte = AException.Message();
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException)) {
    const IPtr<IResultat> resultat = const_cast<EExceptionNet*>(net)->GetResultat();
    if (resultat) texte = resultat->GetMessage();
  }
  AfficherMessage(texte, Chaine());
  return true;
}

void TIHMGestionFichierAppGraphique::AfficherMessage(const Chaine& ATexte, const Chaine& ATitre) {
  if (ATexte.empty()) return;
  // The box reads the published base's settings, whatever base the
  // operation works on.
  const int32_t rang = Stockage::BaseCourante;
  Stockage::ChangerBaseCourante(0);
  try {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, ATexte, ATitre, GBM_Alerte, BM_Fermer);
  } catch (...) {
    Stockage::ChangerBaseCourante(rang);
    throw;
  }
  Stockage::ChangerBaseCourante(rang);
}

TSaveDialog& TIHMGestionFichierAppGraphique::SaveDialogVLM() {
  if (TSaveDialog* partage = IHMGestionFichierAppGraphique::SaveDialogVLMInstalle()) return *partage;
  if (FSaveDialogVLM == nullptr) {
    FSaveDialogVLM = new TSaveDialog(FComposants.get());
    FSaveDialogVLM->Name = u"SaveDialogVLM";
  }
  return *FSaveDialogVLM;
}

bool TIHMGestionFichierAppGraphique::DemanderNomNouvelleBase(Chaine& ANom, const Chaine& ARepertoireInitial,
                                                             const Chaine& AExtension) {
  ANom.clear();
  TSaveDialog& dialogue = SaveDialogVLM();
  dialogue.Title = LoadResString(rsGestionFichierNouvelleBaseSous);
  dialogue.SetFileName(u"Sans_Nom");
  dialogue.InitialDir = ARepertoireInitial;
  dialogue.SetFilter(FiltreExtension(AExtension));
  if (!dialogue.Execute()) return false;
  ANom = dialogue.FileName();
  if (ExtensionDe(ANom).empty()) ANom += AExtension;
  return true;
}

bool TIHMGestionFichierAppGraphique::ConfirmerRemplacement() {
  return MKMessagesAvecDelai::AfficherMessageNCheckBox(true, LoadResString(rsGestionFichierRemplacer), Chaine(),
                                                       GBM_Confirmation, cBoutonsQuestion) == cReponseOui;
}

const TInfosFichierEnregistrerSous* TIHMGestionFichierAppGraphique::InfosEnregistrerSous(
    const Chaine& ARepertoireInitial) {
  if (!FInfosEnregistrerSous) FInfosEnregistrerSous = std::make_unique<TInfosFichierEnregistrerSous>();
  FInfosEnregistrerSous->InitChoixUtilisateur(ARepertoireInitial);
  return FInfosEnregistrerSous.get();
}

bool TIHMGestionFichierAppGraphique::Confirmer(const Chaine& ATexte, const Chaine& ATitre) {
  return MKMessagesAvecDelai::AfficherMessageNCheckBox(true, ATexte, ATitre, GBM_Confirmation, cBoutonsQuestion) ==
         cReponseOui;
}

bool TIHMGestionFichierAppGraphique::DemanderNomFichier(const Chaine& ATitre, Chaine& ANom,
                                                        const Chaine& ARepertoireInitial, const Chaine& AExtension) {
  TSaveDialog& dialogue = SaveDialogVLM();
  dialogue.Title = ATitre;
  dialogue.SetFileName(ANom);
  dialogue.InitialDir = ARepertoireInitial;
  dialogue.SetFilter(FiltreExtension(AExtension));
  if (!dialogue.Execute()) return false;
  ANom = dialogue.FileName();
  return true;
}

bool TIHMGestionFichierAppGraphique::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TIHMGestionFichierAppGraphique, IIHMGestionFichier>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void IHMGestionFichierAppGraphique::Installer(bool AOuvertes) {
  IHMGestionFichier::Installer(AOuvertes ? IPtr<IIHMGestionFichier>(new TIHMGestionFichierAppGraphique())
                                         : IPtr<IIHMGestionFichier>());
}

void IHMGestionFichierAppGraphique::InstallerSaveDialogVLM(TSaveDialog* ADialogue) { GSaveDialogVLM = ADialogue; }
TSaveDialog* IHMGestionFichierAppGraphique::SaveDialogVLMInstalle() { return GSaveDialogVLM; }
