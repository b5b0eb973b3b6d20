#pragma once
// The documents that the establishment attaches to its news and agenda
// events: a web address or a stored file, published under a label unique in
// the table. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_NatureLienExterne.h"

class TXiFichierExterne;

struct TypeDocJointEtablissement {
  uint32_t Ident;
  TypeLienExterne LienExterne;
};
MK_TYPEINFO_RECORD(TypeDocJointEtablissement, MK_CHAMP(TypeDocJointEtablissement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDocJointEtablissement, LienExterne, &TypeInfo_TypeLienExterne));
MK_DECLARER_ARTICLE(TypeDocJointEtablissement);

class TXiDocJointEtablissement_Base : public TXiClientServeur<TypeDocJointEtablissement> {
  MK_CLASSE(TXiDocJointEtablissement_Base);

 public:
  explicit TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiersExternes);

  // The stored file, 0 allowed.
  void DeclarerReferences() override;

  TXiFichierExterne* FFichiersExternes;
  TIndexComparaison<TypeDocJointEtablissement>* FIndexLibellePublie;        // 1, unique
  TIndexComparaison<TypeDocJointEtablissement>* FIndexNumeroFichierExterne;  // 2
};

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
  MK_CLASSE(TXiDocJointEtablissement);

 public:
  explicit TXiDocJointEtablissement(TXiFichierExterne* AFichiersExternes);

  // The folder, under the external-files storage, of a new document's file:
  // the storage's root itself, so always empty.
  Chaine GetRepertoire();
};
