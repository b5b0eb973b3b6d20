#pragma once
// The reports of imports: a label, when the import ran, who created it, the
// outside file that holds the report, and the products whose users may read
// it. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_ProduitMessage.h"

class TXiFichierExterne;

struct TypeRapportDImport {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime Date;
  uint32_t Createur;  // stored only
  uint32_t NumeroFichierExterne;  // TXiFichierExterne, 0 for none
  TypeProduitsMessage ProduitsUtilisateurs;
};
MK_TYPEINFO_RECORD(TypeRapportDImport, MK_CHAMP(TypeRapportDImport, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRapportDImport, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeRapportDImport, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeRapportDImport, Createur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRapportDImport, NumeroFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRapportDImport, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage));
MK_DECLARER_ARTICLE(TypeRapportDImport);

class TXiRapportDImport_Base : public TXiClientServeur<TypeRapportDImport> {
  MK_CLASSE(TXiRapportDImport_Base);

 public:
  explicit TXiRapportDImport_Base(TXiFichierExterne* AFichiersExternes);

  // The outside file, 0 allowed.
  void DeclarerReferences() override;

  TXiFichierExterne* FFichiersExternes;
  TIndexComparaison<TypeRapportDImport>* FIndexLibelleDate;     // 1
  TIndexComparaison<TypeRapportDImport>* FIndexFichierExterne;  // 2
};

class TXiRapportDImport : public TXiRapportDImport_Base {
  MK_CLASSE(TXiRapportDImport);

 public:
  explicit TXiRapportDImport(TXiFichierExterne* AFichiersExternes);

  // The name of a report's file: the label followed by ".xml".
  static Chaine NomFichierXML(const Chaine& ALibelle);
};
