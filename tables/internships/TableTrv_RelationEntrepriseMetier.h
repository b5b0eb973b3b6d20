#pragma once
// Which trades each company practises. A company is linked to a trade at
// most once; both sides are required, and neither can be deleted while a row
// names it. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEntreprise;
class TXiMetier;

struct TypeRelationEntrepriseMetier {
  uint32_t Ident;
  uint32_t NumeroEntreprise;  // TXiEntreprise
  uint32_t NumeroMetier;      // TXiMetier
};
MK_TYPEINFO_RECORD(TypeRelationEntrepriseMetier, MK_CHAMP(TypeRelationEntrepriseMetier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEntrepriseMetier, NumeroEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationEntrepriseMetier, NumeroMetier, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationEntrepriseMetier);

class TXiRelationEntrepriseMetier_Base : public TXiClientServeur<TypeRelationEntrepriseMetier> {
  MK_CLASSE(TXiRelationEntrepriseMetier_Base);

 public:
  TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers);

  void DeclarerReferences() override;

  // The company's rows, in order of NumeroMetier.
  void NumerosRelationsDEntreprise(uint32_t ANumeroEntreprise, TCardinalDynArray& ANumeros);
  // The trade's rows, in ascending number order.
  void NumerosRelationsDeMetier(uint32_t ANumeroMetier, TCardinalDynArray& ANumeros);

  TXiEntreprise* FEntreprises;
  TXiMetier* FMetiers;
  TIndexComparaison<TypeRelationEntrepriseMetier>* FIndexEntrepriseMetier;  // 1, unique
  TIndexComparaison<TypeRelationEntrepriseMetier>* FIndexMetier;            // 2
};

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
  MK_CLASSE(TXiRelationEntrepriseMetier);

 public:
  TXiRelationEntrepriseMetier(TXiEntreprise* AEntreprises, TXiMetier* AMetiers);
};
