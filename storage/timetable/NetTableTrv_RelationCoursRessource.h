#pragma once
// Stored form of the resources of a course (RELATIONCOURSRESSOURCE, file
// ".RCP"): the course, the resource (in the table of its kind), the
// alternation and the subject are required, the weighting optional; the
// kind, the group name, the weeks and the "required" flag are copied. A kind
// beyond the five resource kinds is reported ("Relation cours ressource:
// genre invalide") and gives no resource; such a row is written with
// resource ident 0 and the error "Ressource inexistante".
// Timetable bases below 16.0.3 kept the group name as a short string of 16;
// below 20 they also kept the teacher who owned the course, who is given the
// right to delete it. Grades bases below 20 kept only course-teacher pairs.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

class TNetBase;

// Current, 38 bytes as stored (the group name is a text of any length).
#define MK_CHAMPS_TypeNetRelationCoursRessource(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                 \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                 \
  CHAMP(Chaine, NomGroupe, &TypeInfo_String, Ecriture)                 \
  CHAMP(TypeDomaine, DomaineRelation, &TypeInfo_TypeDomaine, Ecriture) \
  CHAMP(uint32_t, IdentAlternance, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)              \
  CHAMP(Boolean, RessourceObligatoire, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationCoursRessource, 38);

#pragma pack(push, 1)
// Timetable product below 16.0.3, 68 bytes: the group name in a short
// string of 16.
#define MK_CHAMPS_TypeNetRelationCoursRessourceQELAvant16_0_3(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                     \
  CHAMP(TypeChaineCourte16, NomGroupe, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(TypeDomaine, DomaineRelation, &TypeInfo_TypeDomaine, Main)         \
  CHAMP(uint32_t, IdentAlternance, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                  \
  CHAMP(Boolean, RessourceObligatoire, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursRessourceQELAvant16_0_3, 68);
// Timetable product from 16.0.3 to below 20, 72 bytes: the same and the
// teacher who owned the course.
#define MK_CHAMPS_TypeNetRelationCoursRessourceQELAvant20_0_0(CHAMP) \
  MK_CHAMPS_TypeNetRelationCoursRessourceQELAvant16_0_3(CHAMP)       \
  CHAMP(uint32_t, IdentProfesseurProprietaire, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursRessourceQELAvant20_0_0, 72);
// Grades product below 20, 12 bytes: a course and one of its teachers.
#define MK_CHAMPS_TypeNetRelationCoursProfesseurVLMAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursProfesseurVLMAvant20_0_0, 12);
#pragma pack(pop)
using TypeNetRelationCoursProfesseurVLMAvant11_0_0 = TypeNetRelationCoursProfesseurVLMAvant20_0_0;

class TNetRelationCoursRessource
    : public TNetXiTrvType<TypeRelationCoursRessource, TypeNetRelationCoursRessource,
                           &TypeInfo_TypeNetRelationCoursRessource> {
  MK_CLASSE(TNetRelationCoursRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationCoursRessource& ANet, TypeRelationCoursRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationCoursRessource& AArticle, TypeNetRelationCoursRessource& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationCoursRessourceQELAvant16_0_3
    : public TNetXiTrvTypeAncien<TypeRelationCoursRessource, TypeNetRelationCoursRessourceQELAvant16_0_3,
                                 &TypeInfo_TypeNetRelationCoursRessourceQELAvant16_0_3> {
  MK_CLASSE(TNetRelationCoursRessourceQELAvant16_0_3);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationCoursRessourceQELAvant16_0_3& ANet,
                          TypeRelationCoursRessource& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The teacher who owned the course (optional, absent: nobody) gets the
// right to delete it, through the rights service; a failure of the service
// leaves the right uncreated.
class TNetRelationCoursRessourceQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeRelationCoursRessource, TypeNetRelationCoursRessourceQELAvant20_0_0,
                                 &TypeInfo_TypeNetRelationCoursRessourceQELAvant20_0_0> {
  MK_CLASSE(TNetRelationCoursRessourceQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationCoursRessourceQELAvant20_0_0& ANet,
                          TypeRelationCoursRessource& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// A course and one of its teachers: a resource of kind Professeur, the other
// fields keeping their new-row values.
class TNetRelationCoursProfesseurVLMAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeRelationCoursRessource, TypeNetRelationCoursProfesseurVLMAvant20_0_0,
                                 &TypeInfo_TypeNetRelationCoursProfesseurVLMAvant20_0_0> {
  MK_CLASSE(TNetRelationCoursProfesseurVLMAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationCoursProfesseurVLMAvant20_0_0& ANet,
                          TypeRelationCoursRessource& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Grades product below 11: the same record and reading.
class TNetRelationCoursProfesseurVLMAvant11_0_0 : public TNetRelationCoursProfesseurVLMAvant20_0_0 {
  MK_CLASSE(TNetRelationCoursProfesseurVLMAvant11_0_0);

 public:
  using TNetRelationCoursProfesseurVLMAvant20_0_0::TNetRelationCoursProfesseurVLMAvant20_0_0;
};

class TInstanciateurRelationCoursRessource {
 public:
  // Stored from 20.0.0.0 in the integrated base, from 9.0.0.0 in the grades
  // product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
