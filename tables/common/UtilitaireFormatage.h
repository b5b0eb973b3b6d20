#pragma once
// Small text helpers for showing school data: phone numbers, date format
// patterns, sort keys and sentence building. Nothing keeps state; callable
// from any thread. "Trimmed" means without the characters below 33 at either
// end. The names live in the unit's namespace: the foundation has a
// TUtilitaireDate and an AjouterAvecSeparateur of its own, with other jobs.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

namespace UtilitaireFormatage {

// A mobile number: the dialling prefix and the number.
struct TypeTelephonePortable {
  Chaine Indicatif;
  Chaine Numero;
};

class TUtilitaireTelephone : public TClasseNonInstanciable {
  MK_CLASSE(TUtilitaireTelephone);

 public:
  // Empty when the trimmed number is empty; else the trimmed number padded
  // with blanks to 12 characters (a longer one is left whole).
  static Chaine FormateNumeroDeTelephonePourTMaskEdit(const Chaine& ANumero);
  // The trimmed number cut into five pairs "12 34 56 78 90" when the number
  // as given has at most 10 characters (pieces past its end stay empty, their
  // blanks remain); otherwise the trimmed number.
  static Chaine FormateNumeroDeTelephoneAvecEspaces(const Chaine& ANumero);
  // The grouped number, after "(prefix) " when AAvecIndicatif and the trimmed
  // prefix is not empty; empty when the grouped number is empty.
  static Chaine FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                 bool AAvecIndicatif);
  // The trimmed text without blanks, full stops, slashes and hyphens.
  static Chaine StrTelephoneToNumeroTelephone(const Chaine& AStrTelephone);
};

// Patterns for FormatDateTime.
class TUtilitaireDate : public TClasseNonInstanciable {
  MK_CLASSE(TUtilitaireDate);

 public:
  // "dd/mm" or "dd mmm", then "/yy" or " yy" when AAvecAnnee.
  static Chaine GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
  // "dd mmmmm", then " yyyy" when AAvecAnnee.
  static Chaine GetFormatDateLong(bool AAvecAnnee);
  // "yyyymmdd", then "hhnn" when AAvecHeure: texts that sort as the dates do.
  static Chaine GetFormatDatePourComparaison(bool AAvecHeure);
};

class TUtilitaireChaine : public TClasseNonInstanciable {
  MK_CLASSE(TUtilitaireChaine);

 public:
  // Each CR LF pair becomes one blank.
  static Chaine EnleveRetourChariot(const Chaine& AChaine);
  // The decimal text with "0" put in front until it is ALongueur long.
  static Chaine StrIntegerToCompare(int32_t AValeur, int32_t ALongueur);
  // The decimal text of 2147483647 - AValeur in 32-bit arithmetic (wrapping
  // for negative values): a key that sorts in decreasing order of AValeur.
  static Chaine StrIntegerToInverseCompare(int32_t AValeur);
  // True when the text begins with a vowel (accented or not), "y" or "h", in
  // lower or upper case; the choice between "de" and "d'".
  static bool CommenceParUneVoyelleOuH(const Chaine& AChaine);
};

// True when the trimmed texts differ, ignoring case and diacritics.
bool DiffereSansCasseNiAccents(const Chaine& A, const Chaine& B);
// An empty AAccumule becomes ATexte with its first letter upper-cased;
// otherwise AAccumule + ASeparateur + ATexte, even when ATexte is empty.
void AjouterAvecSeparateur(Chaine& AAccumule, const Chaine& ATexte, const Chaine& ASeparateur);

}  // namespace UtilitaireFormatage
