#pragma once
// The establishment documents attached to news items. The table does not
// refuse a second link of the same document to the same item.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiDocJointEtablissement;
class TXiInternetInfosDiverses;

struct TypeInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident;
  uint32_t NumeroDocJointEtablissement;  // TXiDocJointEtablissement, never 0
  uint32_t NumeroInternetActualite;      // TXiInternetInfosDiverses, never 0
};
MK_TYPEINFO_RECORD(TypeInternetRelationActualiteDocJointEtablissement,
                   MK_CHAMP(TypeInternetRelationActualiteDocJointEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationActualiteDocJointEtablissement, NumeroDocJointEtablissement,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationActualiteDocJointEtablissement, NumeroInternetActualite,
                            &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInternetRelationActualiteDocJointEtablissement);

class TXiInternetRelationActualiteDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement> {
  MK_CLASSE(TXiInternetRelationActualiteDocJointEtablissement_Base);

 public:
  TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement* ADocsJoints,
                                                         TXiInternetInfosDiverses* AInfos);

  // The document and the item, 0 not allowed.
  void DeclarerReferences() override;

  TXiDocJointEtablissement* FDocsJoints;
  TXiInternetInfosDiverses* FInfos;
  TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* FIndexDocJointActualite;  // 1
  TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* FIndexActualiteDocJoint;  // 2
  TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* FIndexActualite;          // 3
};

class TXiInternetRelationActualiteDocJointEtablissement : public TXiInternetRelationActualiteDocJointEtablissement_Base {
  MK_CLASSE(TXiInternetRelationActualiteDocJointEtablissement);

 public:
  TXiInternetRelationActualiteDocJointEtablissement(TXiDocJointEtablissement* ADocsJoints,
                                                    TXiInternetInfosDiverses* AInfos);

  // The item links of a document, by item then article number.
  TypeListeCardinal NumerosRelationsDeDocJoint(uint32_t ANumeroDocJointEtablissement);
  // The document links of an item, by article number.
  TypeListeCardinal NumerosRelationsDActualite(uint32_t ANumeroInternetActualite);
};
