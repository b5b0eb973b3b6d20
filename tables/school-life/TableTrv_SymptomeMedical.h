#pragma once
// The symptoms for which pupils come to the infirmary: unique labels, seven
// of them built in (burn, cut, fever, sprain, headache, stomach ache, broken
// limb), each at most once and recognised by its origin; a built-in symptom
// can be neither modified nor deleted. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationSymptomeMedical : uint8_t {
  OCSM_Utilisateur,
  OCSM_Pre_Brulure,
  OCSM_Pre_Coupure,
  OCSM_Pre_Fievre,
  OCSM_Pre_Foulure,
  OCSM_Pre_MauxDeTete,
  OCSM_Pre_MauxDeVentre,
  OCSM_Pre_MembreCasse
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationSymptomeMedical, u"OCSM_Utilisateur", u"OCSM_Pre_Brulure",
                        u"OCSM_Pre_Coupure", u"OCSM_Pre_Fievre", u"OCSM_Pre_Foulure", u"OCSM_Pre_MauxDeTete",
                        u"OCSM_Pre_MauxDeVentre", u"OCSM_Pre_MembreCasse");

struct TypeSymptomeMedical {
  uint32_t Ident;
  TypeOrigineCreationSymptomeMedical OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeSymptomeMedical, MK_CHAMP(TypeSymptomeMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSymptomeMedical, OrigineCreation, &TypeInfo_TypeOrigineCreationSymptomeMedical),
                   MK_CHAMP(TypeSymptomeMedical, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSymptomeMedical);

class TXiSymptomeMedical_Base : public TXiClientServeur<TypeSymptomeMedical> {
  MK_CLASSE(TXiSymptomeMedical_Base);

 public:
  TXiSymptomeMedical_Base();

  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeSymptomeMedical& AArticle) = 0;

  TIndexComparaison<TypeSymptomeMedical>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeSymptomeMedical>* FIndexOrigineCreation;  // 2, conditional: built-in symptoms
};

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
  MK_CLASSE(TXiSymptomeMedical);

 public:
  TXiSymptomeMedical();

  // modeUnique for the seven built-in symptoms, modeNonIndexe for the others.
  TypeModeIndexation FiltreIndexConditionnel(const TypeSymptomeMedical& AArticle) override;
  // Only an existing symptom of the school's own.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in origin a label of an older stored format stands for: the
  // label compared without regard to case, untrimmed, with the built-in
  // labels in origin order; OCSM_Utilisateur when none matches.
  static TypeOrigineCreationSymptomeMedical OrigineCreationDeLibelle(const Chaine& ALibelle);
};
