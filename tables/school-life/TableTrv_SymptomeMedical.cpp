#include "tables/school-life/TableTrv_SymptomeMedical.h"

#include <iterator>

#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TXiSymptomeMedical_Base, TXiClientServeur<TypeSymptomeMedical>, nullptr)
MK_DEFINIR_CLASSE(TXiSymptomeMedical, TXiSymptomeMedical_Base, nullptr)

TXiSymptomeMedical_Base::TXiSymptomeMedical_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiSymptomeMedical_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

TXiSymptomeMedical::TXiSymptomeMedical() = default;

TypeModeIndexation TXiSymptomeMedical::FiltreIndexConditionnel(const TypeSymptomeMedical& AArticle) {
  return ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCSM_Pre_Brulure, OCSM_Pre_MembreCasse);
}

bool TXiSymptomeMedical::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeSymptomeMedical::OrigineCreation, OCSM_Utilisateur,
                                OCSM_Utilisateur);
}

bool TXiSymptomeMedical::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeOrigineCreationSymptomeMedical TXiSymptomeMedical::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  // The built-in labels, in origin order; older stored formats had no origin.
  static constexpr const char16_t* cLibelles[] = {u"Brûlure",      u"Coupure",        u"Fièvre",      u"Foulure",
                                                  u"Maux de tête", u"Maux de ventre", u"Membre cassé"};
  for (size_t i = 0; i < std::size(cLibelles); ++i)
    if (AnsiSameText(ALibelle, cLibelles[i]))
      return static_cast<TypeOrigineCreationSymptomeMedical>(OCSM_Pre_Brulure + i);
  return OCSM_Utilisateur;
}
