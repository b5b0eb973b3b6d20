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
// Timetable product below 16.0.3, 68 bytes.
struct TypeNetRelationCoursRessourceQELAvant16_0_3 {
  uint32_t Ident;
  uint32_t IdentCours;
  uint32_t IdentRessource;
  uint8_t GenreRessource;
  TypeChaineCourte16 NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t IdentAlternance;
  uint32_t IdentPonderation;
  uint32_t IdentMatiere;
  Boolean RessourceObligatoire;
};
// Timetable product from 16.0.3 to below 20, 72 bytes.
struct TypeNetRelationCoursRessourceQELAvant20_0_0 {
  uint32_t Ident;
  uint32_t IdentCours;
  uint32_t IdentRessource;
  uint8_t GenreRessource;
  TypeChaineCourte16 NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t IdentAlternance;
  uint32_t IdentPonderation;
  uint32_t IdentMatiere;
  Boolean RessourceObligatoire;
  uint32_t IdentProfesseurProprietaire;
};
// Grades product below 20, 12 bytes: a course and one of its teachers.
#define MK_CHAMPS_TypeNetRelationCoursProfesseurVLMAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCoursProfesseurVLMAvant20_0_0, 12);
#pragma pack(pop)
using TypeNetRelationCoursProfesseurVLMAvant11_0_0 = TypeNetRelationCoursProfesseurVLMAvant20_0_0;
static_assert(sizeof(TypeNetRelationCoursRessourceQELAvant16_0_3) == 68 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant16_0_3, NomGroupe) == 13 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant16_0_3, DomaineRelation) == 47 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant16_0_3, IdentAlternance) == 55 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant16_0_3, IdentPonderation) == 59 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant16_0_3, IdentMatiere) == 63 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant16_0_3, RessourceObligatoire) == 67);
static_assert(sizeof(TypeNetRelationCoursRessourceQELAvant20_0_0) == 72 &&
              offsetof(TypeNetRelationCoursRessourceQELAvant20_0_0, IdentProfesseurProprietaire) == 68);

#define MK_NETRELATIONCOURSRESSOURCE_QEL(T)                                                            \
  MK_CHAMP(T, Ident, &TypeInfo_Cardinal), MK_CHAMP(T, IdentCours, &TypeInfo_Cardinal),                 \
      MK_CHAMP(T, IdentRessource, &TypeInfo_Cardinal), MK_CHAMP(T, GenreRessource, &TypeInfo_Byte),    \
      MK_CHAMP(T, NomGroupe, &TypeInfo_TypeChaineCourte16),                                            \
      MK_CHAMP(T, DomaineRelation, &TypeInfo_TypeDomaine), MK_CHAMP(T, IdentAlternance, &TypeInfo_Cardinal), \
      MK_CHAMP(T, IdentPonderation, &TypeInfo_Cardinal), MK_CHAMP(T, IdentMatiere, &TypeInfo_Cardinal), \
      MK_CHAMP(T, RessourceObligatoire, &TypeInfo_Boolean)
MK_TYPEINFO_RECORD(TypeNetRelationCoursRessourceQELAvant16_0_3,
                   MK_NETRELATIONCOURSRESSOURCE_QEL(TypeNetRelationCoursRessourceQELAvant16_0_3));
MK_TYPEINFO_RECORD(TypeNetRelationCoursRessourceQELAvant20_0_0,
                   MK_NETRELATIONCOURSRESSOURCE_QEL(TypeNetRelationCoursRessourceQELAvant20_0_0),
                   MK_CHAMP(TypeNetRelationCoursRessourceQELAvant20_0_0, IdentProfesseurProprietaire,
                            &TypeInfo_Cardinal));
#undef MK_NETRELATIONCOURSRESSOURCE_QEL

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
