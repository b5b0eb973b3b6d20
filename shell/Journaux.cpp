#include "shell/Journaux.h"

#include "shell/JournalEvenementsHTML.h"
#include "shell/JournalEvenementsWindows.h"

MK_DEFINIR_CLASSE(TJournaux, TObjetInterfacable, nullptr)

TJournaux::TJournaux(const Chaine& ARepertoireDonnees, bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto), FRepertoireDonnees(ARepertoireDonnees) {}

TJournaux::~TJournaux() = default;

bool TJournaux::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TJournaux, IJournauxEvenements>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TJournaux::Initialiser() {
  FJournaux[kJournalFichier] =
      IPtr<IJournalEvenements>(new TJournalEvenementsHTML(FRepertoireDonnees, u"JournalEvenements", u"Journal", true));
  FJournaux[kJournalSysteme] = IPtr<IJournalEvenements>(new TJournalEvenementsWindows(true));
}

void TJournaux::AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                                 const Chaine& ADetail, uint32_t ANiveau) {
  for (int32_t i = 0; i < kNombreJournaux; ++i) {
    if (FJournaux[i] && FActifs[i])
      FJournaux[i]->AjouterEvenement(ACategorie, APriorite, ADescription, ADetail, ANiveau);
  }
}

void TJournaux::AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription,
                                 bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) {
  for (const IPtr<IJournalEvenements>& journal : FJournaux) {
    if (journal)
      journal->AjouterCategorie(AIdent, ANom, ADescription, AObligatoire, ANiveauActivationMax, ANiveauActivation);
  }
}

void TJournaux::SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) {
  for (const IPtr<IJournalEvenements>& journal : FJournaux) {
    if (journal) journal->SetNiveauActivation(AIdent, ANiveau);
  }
}

void TJournaux::SetActif(int32_t ANumeroJournal, bool AActif) {
  if (EstPlace(ANumeroJournal)) FActifs[ANumeroJournal] = AActif;
}

IPtr<IJournalEvenements> TJournaux::GetJournal(int32_t ANumeroJournal) {
  return EstPlace(ANumeroJournal) ? FJournaux[ANumeroJournal] : IPtr<IJournalEvenements>();
}

Chaine TJournaux::GetNomFichier(int32_t ANumeroJournal) {
  const IPtr<IJournalEvenementsFichier> fichier = Supports<IJournalEvenementsFichier>(GetJournal(ANumeroJournal));
  return fichier ? fichier->GetNomFichier() : Chaine();
}

int64_t TJournaux::GetTaille(int32_t ANumeroJournal) {
  const IPtr<IJournalEvenementsFichier> fichier = Supports<IJournalEvenementsFichier>(GetJournal(ANumeroJournal));
  return fichier ? fichier->GetTaille() : 0;
}

void TJournaux::Afficher(int32_t ANumeroJournal) {
  if (const IPtr<IJournalEvenements> journal = GetJournal(ANumeroJournal)) journal->Afficher();
}
