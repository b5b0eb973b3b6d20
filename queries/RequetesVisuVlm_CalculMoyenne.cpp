#include "queries/RequetesVisuVlm_CalculMoyenne.h"

#include <cmath>

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"
#include "queries/RessourcesRequetes.h"

MK_DEFINIR_CLASSE(TRequetesVisuCalculMoyenne, TRequetesVisu, nullptr)

namespace {

// The first character of both texts is the same letter, case ignored.
bool CalculMoyenneMemePremier(const Chaine& ATexte, const Chaine& ALibelle) {
  return !ALibelle.empty() && SameText(ChaineVue(ATexte).substr(0, 1), ChaineVue(ALibelle).substr(0, 1));
}

bool CalculMoyenneMemeDernier(const Chaine& ATexte, const Chaine& ALibelle) {
  return !ALibelle.empty() && SameText(ChaineVue(ATexte).substr(ATexte.size() - 1), ChaineVue(ALibelle).substr(ALibelle.size() - 1));
}

}  // namespace

TRequetesVisuCalculMoyenne::TRequetesVisuCalculMoyenne()
    : FLibelleAbsent(LoadResString(rsNoteAbsentLong)),
      FLibelleDispense(LoadResString(rsNoteDispenseLong)),
      FLibelleNonNote(LoadResString(rsNoteNonNoteLong)),
      FLibelleInapte(LoadResString(rsNoteInapteLong)),
      FLibelleNonRendu(LoadResString(rsNoteNonRenduLong)),
      FLibelleCourtAbsent(LoadResString(rsNoteAbsentCourt)),
      FLibelleCourtDispense(LoadResString(rsNoteDispenseCourt)),
      FLibelleCourtNonNote(LoadResString(rsNoteNonNoteCourt)) {}

void TRequetesVisuCalculMoyenne::NoteEnTexte(TypeNote ANote, bool ADeuxChiffres, bool ACourt, Chaine& ATexte) const {
  switch (ANote) {
    case cNoteAbsent:
      ATexte = ACourt ? FLibelleCourtAbsent : FLibelleAbsent;
      return;
    case cNoteDispense:
      ATexte = ACourt ? FLibelleCourtDispense : FLibelleDispense;
      return;
    case cNoteNonNote:
      ATexte = ACourt ? FLibelleCourtNonNote : FLibelleNonNote;
      return;
    // Unfit and not handed in share the short labels of exempted and not
    // marked.
    case cNoteInapte:
      ATexte = ACourt ? FLibelleCourtDispense : FLibelleInapte;
      return;
    case cNoteNonRendu:
      ATexte = ACourt ? FLibelleCourtNonNote : FLibelleNonRendu;
      return;
    case cNoteNonNotee:
    case cNoteIndefinie:
      ATexte.clear();
      return;
    default:
      break;
  }
  const bool negative = (ANote & 0x8000) != 0;
  // The marks of a page (positive, below 100, in hundredths) are written
  // digit by digit as the pictures below write them: a report card shows
  // hundreds of them, and the picture's general path costs a formatted
  // conversion of a double for each.
  if (!negative && ANote <= 25599 && Type_Note::Centiemes(ANote) < 100) {
    const uint32_t entier = Type_Note::PartieEntiere(ANote);
    const uint32_t centiemes = Type_Note::Centiemes(ANote);
    Char chiffres[5];
    size_t n = 0;
    if (entier >= 10 || ADeuxChiffres) chiffres[n++] = static_cast<Char>(u'0' + entier / 10);
    chiffres[n++] = static_cast<Char>(u'0' + entier % 10);
    chiffres[n++] = FormatSettings().DecimalSeparator;
    chiffres[n++] = static_cast<Char>(u'0' + centiemes / 10);
    chiffres[n++] = static_cast<Char>(u'0' + centiemes % 10);
    ATexte.assign(chiffres, n);
    return;
  }
  const char16_t* format = u"0.00";
  if (ANote > 25599 && !negative)
    format = u"000.0";
  else if (ADeuxChiffres)
    format = u"00.00";
  ATexte = FormatFloat(format, Type_Note::NoteEnReel(ANote));
}

TypeNote TRequetesVisuCalculMoyenne::TexteEnNote(const Chaine& ATexte) const {
  if (ATexte.empty()) return cNoteIndefinie;
  if (CalculMoyenneMemePremier(ATexte, FLibelleAbsent)) return cNoteAbsent;
  if (CalculMoyenneMemePremier(ATexte, FLibelleDispense)) return cNoteDispense;
  if (CalculMoyenneMemePremier(ATexte, FLibelleNonNote) && CalculMoyenneMemeDernier(ATexte, FLibelleNonNote))
    return cNoteNonNote;
  if (CalculMoyenneMemePremier(ATexte, FLibelleInapte)) return cNoteInapte;
  if (CalculMoyenneMemePremier(ATexte, FLibelleNonRendu) && CalculMoyenneMemeDernier(ATexte, FLibelleNonRendu))
    return cNoteNonRendu;
  double valeur = 0;
  // A whole part of 128 or more would run into the sign bit of the mark:
  // such a text is refused like any other that is no mark.
  if (!TryStrToFloat(ATexte, valeur) || !(std::fabs(valeur) < 128.0))
    throw EConvertError(Format(LoadResString(rsNoteNonValeurFlottante), {ATexte}));
  return Type_Note::ReelEnNote(valeur);
}
