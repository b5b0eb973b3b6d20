#include "shell/JournalHttpPeriodiqueSimple.h"

#include "platform/DateHeure.h"
#include "platform/ParametresFormat.h"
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
    Chaine ligne;
    if (FHorodatage) {
      const Chaine& horodatage = TexteHorodatage(Now());
      ligne.reserve(horodatage.size() + 3 + static_cast<size_t>(FIndentation) + ATexte.size());
      ligne.append(horodatage).append(u" : ");
    } else {
      ligne.reserve(static_cast<size_t>(FIndentation) + ATexte.size());
    }
    ligne.append(static_cast<size_t>(FIndentation), u' ').append(ATexte);
    EcrireLigne(ligne);
  } catch (...) {
  }
}

const Chaine& TJournalHttpPeriodiqueSimple::TexteHorodatage(TDateTime AInstant) {
  int annee, mois, jour, heures, minutes, secondes, millisecondes;
  DecodeDate(AInstant, annee, mois, jour);
  DecodeTime(AInstant, heures, minutes, secondes, millisecondes);
  const int64_t seconde =
      ((((static_cast<int64_t>(annee) * 100 + mois) * 100 + jour) * 100 + heures) * 100 + minutes) * 100 + secondes;
  const TFormatSettings& parametres = FormatSettings();
  if (seconde != FSecondeHorodatage || parametres.DateSeparator != FSeparateurDate ||
      parametres.TimeSeparator != FSeparateurHeure || FTexteHorodatage.size() < 3) {
    FTexteHorodatage = FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", AInstant);
    FSecondeHorodatage = seconde;
    FSeparateurDate = parametres.DateSeparator;
    FSeparateurHeure = parametres.TimeSeparator;
    return FTexteHorodatage;
  }
  // The same second: "zzz", the milliseconds on three digits, ends the text.
  const size_t fin = FTexteHorodatage.size();
  FTexteHorodatage[fin - 3] = static_cast<Char>(u'0' + millisecondes / 100);
  FTexteHorodatage[fin - 2] = static_cast<Char>(u'0' + millisecondes / 10 % 10);
  FTexteHorodatage[fin - 1] = static_cast<Char>(u'0' + millisecondes % 10);
  return FTexteHorodatage;
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  if (FAnnonceActivation && AActif != GetActif())
    Ecrire(LoadResString(AActif ? rsJournalTraceActivee : rsJournalTraceDesactivee));
  TCustomJournal::SetActif(AActif);
}

Chaine TJournalHttpPeriodiqueSimple::GetTypeMime() { return u"text/plain"; }

Chaine TJournalHttpPeriodiqueSimple::GetNomFichierCourant() {
  return NomFichierDate(Chaine(), Now(), FQuotidien);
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
