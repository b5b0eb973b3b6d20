#pragma once
// Stored form of the pillars placed at each level of the competence
// reference (RELATIONPALIERPILIERDECOMPETENCE, in the base's main file).
// Level and pillar are required references. Older formats lack the later
// fields: before 21 the external identifier and the NOTANET code (read
// empty); the grades product before the integrated base stored the
// validation flag before the reference text and no place in the level; the
// timetable product before 20 only the two references. Where the place in
// the level is not stored it is the pillar's own order, and the timetable
// product's links all come from the reference file.
// Layouts: storage/marks/format-relations-competences.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

class TNetBase;

// 32 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetRelationPalierPilierDeCompetence(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, LectureSeule, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AvecSousItems, &TypeInfo_Boolean, Copie)            \
  CHAMP(Chaine, ReferenceBO, &TypeInfo_String, Copie)                \
  CHAMP(Boolean, AvecValidationDomaine, &TypeInfo_Boolean, Copie)    \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)                \
  CHAMP(int32_t, OrdreDansPalier, &TypeInfo_Integer, Copie)          \
  CHAMP(Chaine, IdLPC, &TypeInfo_String, Copie)                      \
  CHAMP(Chaine, CodeNOTANET, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationPalierPilierDeCompetence, 32);

// 24 bytes: the first nine fields above.
#define MK_CHAMPS_TypeNetRelationPalierPilierDeCompetenceAvant21(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)    \
  CHAMP(Boolean, LectureSeule, &TypeInfo_Boolean, Main)                 \
  CHAMP(Boolean, AvecSousItems, &TypeInfo_Boolean, Main)                \
  CHAMP(Chaine, ReferenceBO, &TypeInfo_String, Main)                    \
  CHAMP(Boolean, AvecValidationDomaine, &TypeInfo_Boolean, Main)        \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Main)                    \
  CHAMP(int32_t, OrdreDansPalier, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationPalierPilierDeCompetenceAvant21, 24);

// 20 bytes: the validation flag comes before the reference text.
#define MK_CHAMPS_TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)           \
  CHAMP(Boolean, LectureSeule, &TypeInfo_Boolean, Main)                        \
  CHAMP(Boolean, AvecSousItems, &TypeInfo_Boolean, Main)                       \
  CHAMP(Boolean, AvecValidationDomaine, &TypeInfo_Boolean, Main)               \
  CHAMP(Chaine, ReferenceBO, &TypeInfo_String, Main)                           \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, 20);

// 12 bytes: the two references only.
#define MK_CHAMPS_TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentPilierDeCompetence, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0, 12);

class TNetRelationPalierPilierDeCompetence
    : public TNetXiTrvType<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetence,
                           &TypeInfo_TypeNetRelationPalierPilierDeCompetence> {
  MK_CLASSE(TNetRelationPalierPilierDeCompetence);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPalierPilierDeCompetence& ANet,
                          TypeRelationPalierPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPalierPilierDeCompetence& AArticle,
                        TypeNetRelationPalierPilierDeCompetence& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// Read only: writing raises the abstract-operation error.
class TNetRelationPalierPilierDeCompetenceAvant21
    : public TNetXiTrvType<TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetenceAvant21,
                           &TypeInfo_TypeNetRelationPalierPilierDeCompetenceAvant21> {
  MK_CLASSE(TNetRelationPalierPilierDeCompetenceAvant21);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationPalierPilierDeCompetenceAvant21& ANet,
                          TypeRelationPalierPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationPalierPilierDeCompetence& AArticle,
                        TypeNetRelationPalierPilierDeCompetenceAvant21& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationPalierPilierDeCompetenceVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationPalierPilierDeCompetence,
                                 TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik> {
  MK_CLASSE(TNetRelationPalierPilierDeCompetenceVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik& ANet,
                          TypeRelationPalierPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetRelationPalierPilierDeCompetenceQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeRelationPalierPilierDeCompetence,
                                 TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0,
                                 &TypeInfo_TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0> {
  MK_CLASSE(TNetRelationPalierPilierDeCompetenceQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0& ANet,
                          TypeRelationPalierPilierDeCompetence& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationPalierPilierDeCompetence {
 public:
  // RELATIONPALIERPILIERDECOMPETENCE, in the main file, stored from
  // 20.0.0.0 in the integrated base, 16.0.0.0 in the timetable product,
  // 12.0.0.0 in the grades product, in every version of the others. Below
  // 20 the timetable and grades products have their own formats; any base
  // below 21 the format without identifier and NOTANET code.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
