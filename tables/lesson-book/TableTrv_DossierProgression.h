#pragma once
// The folders of the progressions, each in one progression (required),
// placed by `Ordre`; folders whose `Ordre` is 0 or less are left out of the
// ordinary listings. The tree of folders is TableTrv_RelationDossierProgression.
// No restriction. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProgression;

struct TypeDossierProgression {
  uint32_t Ident;
  uint32_t NumeroProgression;
  Chaine Titre;
  int32_t Ordre;  // place in the progression, ascending
};
MK_TYPEINFO_RECORD(TypeDossierProgression, MK_CHAMP(TypeDossierProgression, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossierProgression, NumeroProgression, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDossierProgression, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeDossierProgression, Ordre, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeDossierProgression);

class TXiDossierProgression_Base : public TXiClientServeur<TypeDossierProgression> {
  MK_CLASSE(TXiDossierProgression_Base);

 public:
  explicit TXiDossierProgression_Base(TXiProgression* AProgressions);

  void DeclarerReferences() override;

  TXiProgression* FProgressions;
  TIndexComparaison<TypeDossierProgression>* FIndexProgressionOrdre;
};

class TXiDossierProgression : public TXiDossierProgression_Base {
  MK_CLASSE(TXiDossierProgression);

 public:
  explicit TXiDossierProgression(TXiProgression* AProgressions);

  // Every folder of a progression, by Ordre (ties by number).
  TCardinalDynArray NumerosTousDossiersDeProgression(uint32_t ANumeroProgression);
  // The same, keeping the folders whose Ordre is above 0.
  TCardinalDynArray NumerosDossiersDeProgression(uint32_t ANumeroProgression);
  // Those of them whose Ordre is at least AOrdre.
  TCardinalDynArray NumerosDossiersDeProgressionDepuisOrdre(uint32_t ANumeroProgression, int32_t AOrdre);
  // The Ordre of the progression's last folder, 0 when it has none.
  int32_t DernierOrdreDeProgression(uint32_t ANumeroProgression);
  // Each 0 when the folder does not exist.
  int32_t OrdreDeDossier(uint32_t ANumero);
  uint32_t NumeroProgressionDeDossier(uint32_t ANumero);
};
