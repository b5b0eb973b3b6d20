#pragma once
// The internship offers that companies make: a company, a type and a
// subject (all required), a detailed subject, a comment and a number of
// places. No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEntreprise;
class TXiSujetDeStage;
class TXiTypeDeStage;

struct TypeOffreDeStage {
  uint32_t Ident;
  uint32_t NumeroEntreprise;
  uint32_t NumeroTypeDeStage;
  uint32_t NumeroSujetDeStage;
  Chaine SujetDetaille;
  Chaine Commentaire;
  int32_t Nombre;  // places offered
};
MK_TYPEINFO_RECORD(TypeOffreDeStage, MK_CHAMP(TypeOffreDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOffreDeStage, NumeroEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOffreDeStage, NumeroTypeDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOffreDeStage, NumeroSujetDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeOffreDeStage, SujetDetaille, &TypeInfo_String),
                   MK_CHAMP(TypeOffreDeStage, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeOffreDeStage, Nombre, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeOffreDeStage);

class TXiOffreDeStage_Base : public TXiClientServeur<TypeOffreDeStage> {
  MK_CLASSE(TXiOffreDeStage_Base);

 public:
  TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets, TXiTypeDeStage* ATypes);

  void DeclarerReferences() override;

  // The offers of a company, by type.
  TCardinalDynArray NumerosOffresDEntreprise(uint32_t ANumeroEntreprise);
  // The offers of a type, by company.
  TCardinalDynArray NumerosOffresDeTypeDeStage(uint32_t ANumeroTypeDeStage);
  TCardinalDynArray NumerosOffresDeSujet(uint32_t ANumeroSujetDeStage);

  TXiEntreprise* FEntreprises;
  TXiSujetDeStage* FSujets;
  TXiTypeDeStage* FTypes;
  TIndexComparaison<TypeOffreDeStage>* FIndexEntrepriseType;
  TIndexComparaison<TypeOffreDeStage>* FIndexTypeEntreprise;
  TIndexComparaison<TypeOffreDeStage>* FIndexSujet;
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
  MK_CLASSE(TXiOffreDeStage);

 public:
  TXiOffreDeStage(TXiEntreprise* AEntreprises, TXiSujetDeStage* ASujets, TXiTypeDeStage* ATypes);
};
