#pragma once
// The yearly appreciation of a pupil for a subject at a level, optionally
// tied to a service, one of them possibly flagged as the one to use first.
// Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiMetaMatiere;
class TXiNiveau;
class TXiService;

struct TypeAppreciationAnnuelle {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroMetaMatiere;  // 0 none
  uint32_t NumeroNiveau;
  uint32_t NumeroService;  // 0 none
  Boolean Prioritaire;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeAppreciationAnnuelle, MK_CHAMP(TypeAppreciationAnnuelle, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationAnnuelle, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationAnnuelle, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationAnnuelle, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationAnnuelle, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationAnnuelle, Prioritaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAppreciationAnnuelle, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeAppreciationAnnuelle);

class TXiAppreciationAnnuelle_Base : public TXiClientServeur<TypeAppreciationAnnuelle> {
  MK_CLASSE(TXiAppreciationAnnuelle_Base);

 public:
  TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                               TXiService* AServices);

  // Pupil and level not null; subject and service 0 allowed.
  void DeclarerReferences() override;

  // 0 when none.
  uint32_t NumeroAppreciationAnnuelle(uint32_t ANumeroEleve, uint32_t ANumeroNiveau, uint32_t ANumeroMetaMatiere,
                                      uint32_t ANumeroService);
  // By service, then subject.
  void NumerosAppreciationsAnnuellesDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
  void NumerosAppreciationsAnnuellesDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros);
  void NumerosAppreciationsAnnuellesDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros);
  void NumerosAppreciationsAnnuellesDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros);

  TXiEleve* FEleves;
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiService* FServices;
  TIndexComparaison<TypeAppreciationAnnuelle>* FIndexCle;  // 1, unique
  TIndexComparaison<TypeAppreciationAnnuelle>* FIndexEleveNiveauMetaMatiere;
  TIndexComparaison<TypeAppreciationAnnuelle>* FIndexService;
  TIndexComparaison<TypeAppreciationAnnuelle>* FIndexEleveServiceMetaMatiere;
  TIndexComparaison<TypeAppreciationAnnuelle>* FIndexMetaMatiere;
  TIndexComparaison<TypeAppreciationAnnuelle>* FIndexNiveau;
};

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
  MK_CLASSE(TXiAppreciationAnnuelle);

 public:
  TXiAppreciationAnnuelle(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                          TXiService* AServices);
};
