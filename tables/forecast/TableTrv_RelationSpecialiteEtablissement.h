#pragma once
// Which specialities each establishment offers.
// A pair is linked at most once; both sides are required, and neither can be
// deleted while a row names it.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEtablissement;
class TXiSpecialite;

struct TypeRelationSpecialiteEtablissement {
  uint32_t Ident;
  uint32_t NumeroSpecialite;     // TXiSpecialite
  uint32_t NumeroEtablissement;  // TXiEtablissement
};
MK_TYPEINFO_RECORD(TypeRelationSpecialiteEtablissement,
                   MK_CHAMP(TypeRelationSpecialiteEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSpecialiteEtablissement, NumeroSpecialite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSpecialiteEtablissement, NumeroEtablissement, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationSpecialiteEtablissement);

class TXiRelationSpecialiteEtablissement_Base : public TXiClientServeur<TypeRelationSpecialiteEtablissement> {
  MK_CLASSE(TXiRelationSpecialiteEtablissement_Base);

 public:
  TXiRelationSpecialiteEtablissement_Base(TXiEtablissement* AEtablissements, TXiSpecialite* ASpecialites);

  void DeclarerReferences() override;

  // The rows of ANumeroSpecialite, in order of NumeroEtablissement.
  void NumerosRelationsDeSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros);
  // The rows of ANumeroEtablissement, in order of NumeroSpecialite.
  void NumerosRelationsDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros);
  // The NumeroEtablissement of each row of ANumeroSpecialite, in ascending order.
  void NumerosEtablissementsDeSpecialite(uint32_t ANumeroSpecialite, TCardinalDynArray& ANumeros);

  TXiEtablissement* FEtablissements;
  TXiSpecialite* FSpecialites;
  TIndexComparaison<TypeRelationSpecialiteEtablissement>* FIndexSpecialiteEtablissement;  // 1, unique
  TIndexComparaison<TypeRelationSpecialiteEtablissement>* FIndexEtablissementSpecialite;  // 2
};

class TXiRelationSpecialiteEtablissement : public TXiRelationSpecialiteEtablissement_Base {
  MK_CLASSE(TXiRelationSpecialiteEtablissement);

 public:
  TXiRelationSpecialiteEtablissement(TXiEtablissement* AEtablissements, TXiSpecialite* ASpecialites);
};
