#include "web/VlmHttpChaine.h"

#include <atomic>
#include <mutex>

#include "foundation/ClasseFinalisable.h"
#include "foundation/CreationUnique.h"
#include "platform/Conversions.h"
#include "platform/ParametresFormat.h"
#include "queries/RequetesVisuVlm_CalculMoyenne.h"

MK_DEFINIR_CLASSE(THttpChaine, _THttpChaine, nullptr)

namespace {

// The texts of marks come from the query layer, whose object reads the
// special labels once from the translation table; made by the first page
// that writes a mark, whichever thread builds it.
std::atomic<TRequetesVisuCalculMoyenne*> gRequetesNotes{nullptr};
std::mutex gVerrouRequetesNotes;

const TRequetesVisuCalculMoyenne& RequetesNotes() {
  return ObtenirOuCreer(gRequetesNotes, gVerrouRequetesNotes, [] {
    auto* requetes = new TRequetesVisuCalculMoyenne();
    TClasseFinalisable::EnregistrerFinalisation<THttpChaine>();
    return requetes;
  });
}

// The 32-bit marks carry the special codes in their low word; a numeric
// mark's low byte (its hundredths) never goes above 99.
bool EstLongNoteNumerique(TypeLongNote ANote) { return Type_Note::EstNoteNumerique(static_cast<TypeNote>(ANote)); }

Chaine FormaterAvecVirgule(double AValeur) {
  TFormatSettings parametres = FormatSettings();
  parametres.DecimalSeparator = u',';
  return FormatFloat(u".00", AValeur, parametres);
}

}  // namespace

void THttpChaine::Finaliser() {
  const std::lock_guard<std::mutex> garde(gVerrouRequetesNotes);
  delete gRequetesNotes.exchange(nullptr);
}

Chaine THttpChaine::TypeNoteToString(TypeNote ANote) {
  Chaine texte;
  RequetesNotes().NoteEnTexte(ANote, false, false, texte);
  if (Type_Note::EstNoteNumerique(ANote)) {
    const Char separateur = FormatSettings().DecimalSeparator;
    for (Char& c : texte)
      if (c == separateur) c = u',';
  }
  return texte;
}

Chaine THttpChaine::TypeLongNoteToString(TypeLongNote ANote) {
  if (!EstLongNoteNumerique(ANote)) return TypeNoteToString(static_cast<TypeNote>(ANote));
  return FormaterAvecVirgule(Type_Note::PartieEntiere(ANote) + Type_Note::Centiemes(ANote) / 100.0);
}

Chaine THttpChaine::TypeDoubleNoteToString(double ANote) { return FormaterAvecVirgule(ANote); }

TypeNote THttpChaine::StringToTypeNote(ChaineVue AChaine) {
  Chaine texte(AChaine);
  const size_t virgule = texte.find(u',');
  if (virgule != Chaine::npos) texte[virgule] = FormatSettings().DecimalSeparator;
  return RequetesNotes().TexteEnNote(texte);
}

Chaine THttpChaine::TypeArrondiToString(Type_Arrondi::TypeArrondi AArrondi) {
  return IntToStr(static_cast<int>(AArrondi));
}

Type_Arrondi::TypeArrondi THttpChaine::StringToTypeArrondi(ChaineVue AChaine) {
  int32_t valeur = 0;
  if (!TryStrToInt(AChaine, valeur) || valeur < 0 ||
      valeur > static_cast<int32_t>(Type_Arrondi::TypeArrondi::DixiemePointLePlusProche))
    return Type_Arrondi::TypeArrondi::PasDArrondi;
  return static_cast<Type_Arrondi::TypeArrondi>(valeur);
}
