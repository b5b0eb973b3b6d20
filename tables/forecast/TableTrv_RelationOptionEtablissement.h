#pragma once
// Which option combinations each establishment offers: an option is always
// offered as the option of a speciality, so a row names a speciality-option
// relation row, not an option.
// A pair is linked at most once; both sides are required, and neither can be
// deleted while a row names it.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEtablissement;
class TXiRelationSpecialiteOption;

struct TypeRelationOptionEtablissement {
  uint32_t Ident;
  uint32_t NumeroRelationSpecialiteOption;  // TXiRelationSpecialiteOption
  uint32_t NumeroEtablissement;             // TXiEtablissement
};
MK_TYPEINFO_RECORD(TypeRelationOptionEtablissement,
                   MK_CHAMP(TypeRelationOptionEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOptionEtablissement, NumeroRelationSpecialiteOption, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationOptionEtablissement, NumeroEtablissement, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationOptionEtablissement);

class TXiRelationOptionEtablissement_Base : public TXiClientServeur<TypeRelationOptionEtablissement> {
  MK_CLASSE(TXiRelationOptionEtablissement_Base);

 public:
  TXiRelationOptionEtablissement_Base(TXiEtablissement* AEtablissements,
                                      TXiRelationSpecialiteOption* ARelationsSpecialiteOption);

  void DeclarerReferences() override;

  // The rows of ANumeroRelationSpecialiteOption, in order of NumeroEtablissement.
  void NumerosRelationsDeRelationSpecialiteOption(uint32_t ANumeroRelationSpecialiteOption,
                                                  TCardinalDynArray& ANumeros);
  // The rows of ANumeroEtablissement, in order of NumeroRelationSpecialiteOption.
  void NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
  // The NumeroEtablissement of each row of ANumeroRelationSpecialiteOption, in ascending order.
  void NumerosEtablissementsDeRelationSpecialiteOption(uint32_t ANumeroRelationSpecialiteOption,
                                                       TCardinalDynArray& ANumeros);

  TXiEtablissement* FEtablissements;
  TXiRelationSpecialiteOption* FRelationsSpecialiteOption;
  TIndexComparaison<TypeRelationOptionEtablissement>* FIndexRelationSpecialiteOptionEtablissement;  // 1, unique
  TIndexComparaison<TypeRelationOptionEtablissement>* FIndexEtablissementRelationSpecialiteOption;  // 2
};

class TXiRelationOptionEtablissement : public TXiRelationOptionEtablissement_Base {
  MK_CLASSE(TXiRelationOptionEtablissement);

 public:
  TXiRelationOptionEtablissement(TXiEtablissement* AEtablissements,
                                 TXiRelationSpecialiteOption* ARelationsSpecialiteOption);
};
