#include "shell/JournalHttpPeriodiqueSimple.h"

#include "platform/DateHeure.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal, nullptr)

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(const Chaine& ANom, const Chaine& AChemin,
                                                           bool AQuotidien, bool AHorodatage,
                                                           bool AAnnonceActivation, int32_t ATailleMaxMo,
                                                           bool AAdministrable)
    : TCustomJournal(ANom, AChemin, false, ATailleMaxMo, AAdministrable),
      FHorodatage(AHorodatage),
      FAnnonceActivation(AAnnonceActivation),
      FQuotidien(AQuotidien) {}

void TJournalHttpPeriodiqueSimple::Ecrire(const Chaine& ATexte) {
  // A journal never raises to its caller: the line is lost.
  try {
    const Chaine indentation(static_cast<size_t>(FIndentation), u' ');
    if (FHorodatage) {
      EcrireLigne(
          Format(u"%s : %s%s", {FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", Now()), indentation, ATexte}));
    } else {
      EcrireLigne(indentation + ATexte);
    }
  } catch (...) {
  }
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  if (FAnnonceActivation && AActif != GetActif())
    Ecrire(LoadResString(AActif ? rsJournalTraceActivee : rsJournalTraceDesactivee));
  TCustomJournal::SetActif(AActif);
}

Chaine TJournalHttpPeriodiqueSimple::GetTypeMime() { return u"text/plain"; }

Chaine TJournalHttpPeriodiqueSimple::GetNomFichierCourant() {
  return GetNomFichier(FormatDateTime(FQuotidien ? u"yyyy-mm-dd" : u"yyyy-mm", Now()));
}

void TJournalHttpPeriodiqueSimple::EcrireFormat(TJournalHttpPeriodiqueSimple* AJournal, ChaineVue AFormat,
                                                std::initializer_list<TVarRec> AArguments) {
  if (!AJournal || !AJournal->GetActif()) return;
  Chaine texte;
  // A format that does not fit its arguments is the caller's error, not a
  // reason for a journal to raise.
  try {
    texte = Format(AFormat, AArguments);
  } catch (...) {
    return;
  }
  AJournal->EcrireSiActif(texte);
}

TJournalHttpPeriodiqueSimple* TJournalHttpPeriodiqueSimple::Indenter(TJournalHttpPeriodiqueSimple* AJournal) {
  if (AJournal) AJournal->FIndentation += 2;
  return AJournal;
}

TJournalHttpPeriodiqueSimple* TJournalHttpPeriodiqueSimple::Desindenter(TJournalHttpPeriodiqueSimple* AJournal) {
  if (AJournal && AJournal->FIndentation >= 2) AJournal->FIndentation -= 2;
  return AJournal;
}
