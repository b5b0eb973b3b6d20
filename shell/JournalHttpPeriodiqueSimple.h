#pragma once
// TJournalHttpPeriodiqueSimple: a journal of text lines, one file per day
// ("yyyy-mm-dd") or per month ("yyyy-mm") of the local date of each write,
// each line optionally preceded by the local date and time
// ("dd/mm/yyyy hh:nn:ss:zzz : ") and by the current indentation (blanks).
// Switching it on or off can be announced in the journal itself.
//
// Indenter, Desindenter and EcrireFormat take the journal as a pointer, so
// that code holding no journal (nil) calls them all the same and nothing
// happens. Writes never raise. Main thread only.
#include <cstdint>
#include <initializer_list>

#include "platform/Format.h"
#include "shell/CustomJournal.h"

class TJournalHttpPeriodiqueSimple : public TCustomJournal {
  MK_CLASSE(TJournalHttpPeriodiqueSimple);

 public:
  // Created inactive.
  TJournalHttpPeriodiqueSimple(const Chaine& ANom, const Chaine& AChemin, bool AQuotidien, bool AHorodatage,
                               bool AAnnonceActivation, int32_t ATailleMaxMo, bool AAdministrable);

  // One line: "<date and time> : <indentation><text>" when timestamped,
  // "<indentation><text>" otherwise. A failure loses the line.
  void Ecrire(const Chaine& ATexte) override;
  // With the announcement, a change of state is written first ("Trace
  // activée" / "Trace désactivée") whatever the new state.
  void SetActif(bool AActif) override;
  Chaine GetTypeMime() override;
  Chaine GetNomFichierCourant() override;

  int32_t Indentation() const { return FIndentation; }

  // Formats the text and writes it when the journal is on.
  static void EcrireFormat(TJournalHttpPeriodiqueSimple* AJournal, ChaineVue AFormat,
                           std::initializer_list<TVarRec> AArguments);
  // Two blanks more before each line; answers the journal.
  static TJournalHttpPeriodiqueSimple* Indenter(TJournalHttpPeriodiqueSimple* AJournal);
  // Two blanks less, when there are at least two; answers the journal.
  static TJournalHttpPeriodiqueSimple* Desindenter(TJournalHttpPeriodiqueSimple* AJournal);

 private:
  // The local date and time of AInstant as "dd/mm/yyyy hh:nn:ss:zzz".
  const Chaine& TexteHorodatage(TDateTime AInstant);

  bool FHorodatage;
  bool FAnnonceActivation;
  bool FQuotidien;
  int32_t FIndentation = 0;
  // The last timestamp written, the second it stands for and the separators
  // it was made with: within one second only its milliseconds change.
  Chaine FTexteHorodatage;
  int64_t FSecondeHorodatage = -1;
  Char FSeparateurDate = 0;
  Char FSeparateurHeure = 0;
};
