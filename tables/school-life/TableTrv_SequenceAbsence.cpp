#include "tables/school-life/TableTrv_SequenceAbsence.h"

#include <iterator>

#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TXiSequenceAbsence_Base, TXiClientServeur<TypeSequenceAbsence>, nullptr)
MK_DEFINIR_CLASSE(TXiSequenceAbsence, TXiSequenceAbsence_Base, nullptr)

TXiSequenceAbsence_Base::TXiSequenceAbsence_Base() {
  FIndexCodeSequence = DeclarerIndex(true, {u"CodeSequence"});
  FIndexGenreHeureDebut = DeclarerIndex(false, {u"GenreSequence", u"HeureDebutSequence"});
  FIndexChaineHeureDebut = DeclarerIndex(false, {u"ChaineHeureDebut"});
  FIndexChaineHeureFin = DeclarerIndex(false, {u"ChaineHeureFin"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiSequenceAbsence_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

TXiSequenceAbsence::TXiSequenceAbsence() = default;

TypeModeIndexation TXiSequenceAbsence::FiltreIndexConditionnel(const TypeSequenceAbsence& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCSA_Expl_M1, OCSA_Expl_S4);
}

Chaine TXiSequenceAbsence::SeparateurHeure() {
  // Only the first row is looked at: its start text, when it has the form
  // "08H00", tells the separator the school uses.
  const auto premier = begin();
  if (!(premier != end())) return u":";
  const Chaine& debut = static_cast<const TypeSequenceAbsence*>(RecordDeNumero(*premier))->ChaineHeureDebut;
  return debut.size() == 5 ? debut.substr(2, 1) : Chaine(u":");
}

TypeOrigineCreationSequenceAbsence TXiSequenceAbsence::OrigineCreationDeCode(const Chaine& ACode) {
  static constexpr const char16_t* cCodes[] = {u"M1", u"M2", u"M3", u"M4", u"M5", u"S0", u"S1", u"S2", u"S3", u"S4"};
  const Chaine code = Trim(ACode);
  for (size_t i = 0; i < std::size(cCodes); ++i)
    if (AnsiSameText(code, cCodes[i])) return static_cast<TypeOrigineCreationSequenceAbsence>(OCSA_Expl_M1 + i);
  return OCSA_Utilisateur;
}
