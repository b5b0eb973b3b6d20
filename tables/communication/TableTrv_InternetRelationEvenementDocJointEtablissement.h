#pragma once
// The establishment documents attached to agenda events. The table does not
// refuse a second link of the same document to the same event.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiDocJointEtablissement;
class TXiInternetEvenement;

struct TypeInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident;
  uint32_t NumeroDocJointEtablissement;  // TXiDocJointEtablissement, never 0
  uint32_t NumeroInternetEvenement;      // TXiInternetEvenement, never 0
};
MK_TYPEINFO_RECORD(TypeInternetRelationEvenementDocJointEtablissement,
                   MK_CHAMP(TypeInternetRelationEvenementDocJointEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationEvenementDocJointEtablissement, NumeroDocJointEtablissement,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetRelationEvenementDocJointEtablissement, NumeroInternetEvenement,
                            &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeInternetRelationEvenementDocJointEtablissement);

class TXiInternetRelationEvenementDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement> {
  MK_CLASSE(TXiInternetRelationEvenementDocJointEtablissement_Base);

 public:
  TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement* ADocsJoints,
                                                         TXiInternetEvenement* AEvenements);

  // The document and the event, 0 not allowed.
  void DeclarerReferences() override;

  TXiDocJointEtablissement* FDocsJoints;
  TXiInternetEvenement* FEvenements;
  TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* FIndexDocJointEvenement;  // 1
  TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* FIndexEvenementDocJoint;  // 2
  TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* FIndexEvenement;          // 3
};

class TXiInternetRelationEvenementDocJointEtablissement : public TXiInternetRelationEvenementDocJointEtablissement_Base {
  MK_CLASSE(TXiInternetRelationEvenementDocJointEtablissement);

 public:
  TXiInternetRelationEvenementDocJointEtablissement(TXiDocJointEtablissement* ADocsJoints,
                                                    TXiInternetEvenement* AEvenements);

  // The event links of a document, by event then article number.
  TypeListeCardinal NumerosRelationsDeDocJoint(uint32_t ANumeroDocJointEtablissement);
  // The document links of an event, by article number.
  TypeListeCardinal NumerosRelationsDEvenement(uint32_t ANumeroInternetEvenement);
};
