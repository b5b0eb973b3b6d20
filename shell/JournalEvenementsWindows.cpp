#include "shell/JournalEvenementsWindows.h"

#include "platform/CheminsSysteme.h"
#include "platform/Environnement.h"
#include "shell/EventLogger.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TJournalEvenementsWindows, TObjetInterfacable, nullptr)

TJournalEvenementsWindows::TJournalEvenementsWindows(bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto),
      FCategories(0, false),
      FEventLogger(std::make_unique<TEventLogger>(NomSourceProgramme())) {
  const TResourceString* standards[] = {
      &ConstJournalEvenements_RS_IdDivers,     &ConstJournalEvenements_RS_IdBase,
      &ConstJournalEvenements_RS_IdArchivage,  &ConstJournalEvenements_RS_IdSauvegarde,
      &ConstJournalEvenements_RS_IdAnalyse,    &ConstJournalEvenements_RS_IdTacheDeFond,
      &ConstJournalEvenements_RS_IdAntivirus,  &ConstJournalEvenements_RS_IdExport};
  for (const TResourceString* ident : standards) FCategories.Associer(LoadResString(*ident), ++FNombreCategories);
}

TJournalEvenementsWindows::~TJournalEvenementsWindows() = default;

bool TJournalEvenementsWindows::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TJournalEvenementsWindows, IJournalEvenements>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

Chaine TJournalEvenementsWindows::NomSourceProgramme() {
  return NomExecutableSansExtension() + u" ";
}

uint32_t TJournalEvenementsWindows::NumeroCategorie(const Chaine& AIdent) const {
  return FCategories.Valeur(AIdent);
}

void TJournalEvenementsWindows::AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite,
                                                 const Chaine& ADescription, const Chaine& ADetail,
                                                 uint32_t ANiveau) {
  (void)ANiveau;
  // The event journal never raises to the code that reports an event.
  try {
    FEventLogger->AjouterClesDeRegistre(CheminExecutable());
    const Chaine message = ACategorie + u"\r\n" + ADescription + u"\r\n" + ADetail + u"\r\n";
    const uint32_t identifiant = NumeroCategorie(ACategorie);
    if (APriorite == LoadResString(I_JournalEvenements_RS_PrioriteInfo)) {
      FEventLogger->EcrireMessageInformation(message, identifiant, 0);
    } else if (APriorite == LoadResString(I_JournalEvenements_RS_PrioriteWarning)) {
      FEventLogger->EcrireMessageAvertissement(message, identifiant, 0);
    } else if (APriorite == LoadResString(I_JournalEvenements_RS_PrioriteSuccesSecurite)) {
      FEventLogger->EcrireMessageSuccesSecurite(message, identifiant, 0);
    } else if (APriorite == LoadResString(I_JournalEvenements_RS_PrioriteEchecSecurite)) {
      FEventLogger->EcrireMessageEchecSecurite(message, identifiant, 0);
    } else {
      FEventLogger->EcrireMessageErreur(message, identifiant, 0);
    }
  } catch (...) {
  }
}

void TJournalEvenementsWindows::AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription,
                                                 bool AObligatoire, uint32_t ANiveauActivationMax,
                                                 uint32_t ANiveauActivation) {
  (void)ADescription;
  (void)AObligatoire;
  (void)ANiveauActivationMax;
  (void)ANiveauActivation;
  if (ANom.empty() || FCategories.Valeur(AIdent) != 0) return;
  FCategories.Associer(AIdent, ++FNombreCategories);
}

void TJournalEvenementsWindows::Afficher() {}

void TJournalEvenementsWindows::SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) {
  (void)AIdent;
  (void)ANiveau;
}
