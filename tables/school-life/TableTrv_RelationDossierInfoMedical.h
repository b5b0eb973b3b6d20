#pragma once
// Which medical information each pupil's medical file holds, once per pair,
// with a reminder date (a vaccine's booster, say; 0 for none). No built-in
// row, no refusal. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiDossierMedical;
class TXiInfoMedicale;

struct TypeRelationDossierInfoMedical {
  uint32_t Ident;
  uint32_t NumeroDossierMedical;  // TXiDossierMedical, never 0
  uint32_t NumeroInfoMedicale;    // TXiInfoMedicale, never 0
  TDateTime DateRappel;           // 0 for none
};
MK_TYPEINFO_RECORD(TypeRelationDossierInfoMedical, MK_CHAMP(TypeRelationDossierInfoMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierInfoMedical, NumeroDossierMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierInfoMedical, NumeroInfoMedicale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierInfoMedical, DateRappel, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeRelationDossierInfoMedical);

class TXiRelationDossierInfoMedical_Base : public TXiClientServeur<TypeRelationDossierInfoMedical> {
  MK_CLASSE(TXiRelationDossierInfoMedical_Base);

 public:
  TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ADossiersMedicaux, TXiInfoMedicale* AInfosMedicales);

  // The file and the information, 0 allowed for neither.
  void DeclarerReferences() override;

  TXiDossierMedical* FDossiersMedicaux;
  TXiInfoMedicale* FInfosMedicales;
  TIndexComparaison<TypeRelationDossierInfoMedical>* FIndexDossierInfo;  // 1, unique
  TIndexComparaison<TypeRelationDossierInfoMedical>* FIndexInfoDossier;  // 2
};

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
  MK_CLASSE(TXiRelationDossierInfoMedical);

 public:
  TXiRelationDossierInfoMedical(TXiDossierMedical* ADossiersMedicaux, TXiInfoMedicale* AInfosMedicales);

  // The file's relations, by information.
  void NumerosRelationsDeDossierMedical(uint32_t ANumeroDossierMedical, TCardinalDynArray& ANumeros);
  // The relations holding the information, by file.
  void NumerosRelationsDInfoMedicale(uint32_t ANumeroInfoMedicale, TCardinalDynArray& ANumeros);
};
