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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

class TNetBase;

// 32 bytes as stored (each text counts 4).
struct TypeNetRelationPalierPilierDeCompetence {
  uint32_t Ident;
  uint32_t IdentPalier;
  uint32_t IdentPilierDeCompetence;
  Boolean LectureSeule;
  Boolean AvecSousItems;
  Chaine ReferenceBO;
  Boolean AvecValidationDomaine;
  Boolean DepuisXML;
  int32_t OrdreDansPalier;
  Chaine IdLPC;
  Chaine CodeNOTANET;
};
MK_TYPEINFO_RECORD(TypeNetRelationPalierPilierDeCompetence,
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, IdentPilierDeCompetence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, LectureSeule, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, AvecSousItems, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, ReferenceBO, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, AvecValidationDomaine, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, DepuisXML, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, OrdreDansPalier, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, IdLPC, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetence, CodeNOTANET, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationPalierPilierDeCompetence) == 32);

// 24 bytes: the first nine fields above.
struct TypeNetRelationPalierPilierDeCompetenceAvant21 {
  uint32_t Ident;
  uint32_t IdentPalier;
  uint32_t IdentPilierDeCompetence;
  Boolean LectureSeule;
  Boolean AvecSousItems;
  Chaine ReferenceBO;
  Boolean AvecValidationDomaine;
  Boolean DepuisXML;
  int32_t OrdreDansPalier;
};
MK_TYPEINFO_RECORD(TypeNetRelationPalierPilierDeCompetenceAvant21,
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, LectureSeule, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, AvecSousItems, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, ReferenceBO, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, AvecValidationDomaine, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, DepuisXML, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceAvant21, OrdreDansPalier, &TypeInfo_Integer));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationPalierPilierDeCompetenceAvant21) == 24);

// 20 bytes: the validation flag comes before the reference text.
struct TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentPalier;
  uint32_t IdentPilierDeCompetence;
  Boolean LectureSeule;
  Boolean AvecSousItems;
  Boolean AvecValidationDomaine;
  Chaine ReferenceBO;
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, LectureSeule, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, AvecSousItems, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, AvecValidationDomaine,
                            &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, ReferenceBO, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik, DepuisXML, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik) == 20);

// 12 bytes: the two references only.
struct TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0 {
  uint32_t Ident;
  uint32_t IdentPalier;
  uint32_t IdentPilierDeCompetence;
};
MK_TYPEINFO_RECORD(TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0,
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0, IdentPalier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0, IdentPilierDeCompetence,
                            &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0) == 12);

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
