#pragma once
// The acquisition levels: the scale on which pupils' pillar, element,
// competence, sub-item and evaluation results are recorded. Eight built-in
// levels, each recognised by its origin (unique in the conditional index on
// "OrigineCreation"), plus the levels the school creates. Orders and labels
// are unique. Each level says which kinds of results it may be given to
// (ActifPour) and whether it may be changed (Modifiable). The table does not
// create the built-in levels: the storage side does, from
// NiveauxDAcquisitionPredefinis. Main thread only.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/Ressources.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationNiveauDAcquisition : uint8_t {
  OCNDA_Utilisateur,
  OCNDA_Expert,
  OCNDA_Acquis,
  OCNDA_PresqueAcquis,
  OCNDA_EnCoursAcquisition,
  OCNDA_DebutAcquisition,
  OCNDA_NonAcquis,
  OCNDA_Absent,
  OCNDA_NonEvalue,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationNiveauDAcquisition, u"OCNDA_Utilisateur", u"OCNDA_Expert", u"OCNDA_Acquis",
                        u"OCNDA_PresqueAcquis", u"OCNDA_EnCoursAcquisition", u"OCNDA_DebutAcquisition",
                        u"OCNDA_NonAcquis", u"OCNDA_Absent", u"OCNDA_NonEvalue");
static_assert(sizeof(TypeOrigineCreationNiveauDAcquisition) == 1);

// The kinds of results: evaluation results; results per element, competence
// and sub-item; pillar validations and the common-base level of the
// exam-certificate records.
enum TypeGenreValidationCompetence : uint8_t { tGVC_Evaluation, tGVC_Item, tGVC_Competence };
MK_TYPEINFO_ENUMERATION(TypeGenreValidationCompetence, u"tGVC_Evaluation", u"tGVC_Item", u"tGVC_Competence");

// One byte, bit n for the kind of ordinal n.
using TypeChoixValidationCompetence = TEnsemble<TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Competence>;
MK_TYPEINFO_ENSEMBLE(TypeChoixValidationCompetence, &TypeInfo_TypeGenreValidationCompetence);
static_assert(sizeof(TypeChoixValidationCompetence) == 1);

struct TypeNiveauDAcquisition {
  uint32_t Ident;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation;
  int32_t Ordre;  // position on the scale
  Chaine Abreviation;
  Chaine Libelle;
  // A colour (TColor): 0x00BBGGRR.
  int32_t Couleur;
  TypeChoixValidationCompetence ActifPour;
  Boolean Modifiable;
};
MK_TYPEINFO_RECORD(TypeNiveauDAcquisition, MK_CHAMP(TypeNiveauDAcquisition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNiveauDAcquisition, OrigineCreation, &TypeInfo_TypeOrigineCreationNiveauDAcquisition),
                   MK_CHAMP(TypeNiveauDAcquisition, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNiveauDAcquisition, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeNiveauDAcquisition, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNiveauDAcquisition, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNiveauDAcquisition, ActifPour, &TypeInfo_TypeChoixValidationCompetence),
                   MK_CHAMP(TypeNiveauDAcquisition, Modifiable, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeNiveauDAcquisition);

// What a built-in level holds; its Ordre is the ordinal of its origin.
struct TypeDefinitionNiveauDAcquisition {
  TypeOrigineCreationNiveauDAcquisition Origine;
  const TResourceString* Libelle;
  const TResourceString* Abreviation;
  int32_t Couleur;
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable;
};
inline constexpr int32_t cNombreNiveauxDAcquisitionPredefinis = 8;
// OCNDA_Expert to OCNDA_NonEvalue, in that order.
extern const TypeDefinitionNiveauDAcquisition NiveauxDAcquisitionPredefinis[cNombreNiveauxDAcquisitionPredefinis];

class TXiNiveauDAcquisition_Base : public TXiClientServeur<TypeNiveauDAcquisition> {
  MK_CLASSE(TXiNiveauDAcquisition_Base);

 public:
  TXiNiveauDAcquisition_Base();

  // modeUnique for the built-in origins, modeNonIndexe for OCNDA_Utilisateur.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeNiveauDAcquisition& AArticle) = 0;

  TIndexComparaison<TypeNiveauDAcquisition>* FIndexOrdre;            // unique
  TIndexComparaison<TypeNiveauDAcquisition>* FIndexLibelle;          // unique
  TIndexComparaison<TypeNiveauDAcquisition>* FIndexOrigineCreation;  // conditional: built-in levels
};

class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
  MK_CLASSE(TXiNiveauDAcquisition);

 public:
  TXiNiveauDAcquisition();

  // The level's Modifiable; False for a number that designates no level.
  bool EstModifiable(uint32_t ANumero) override;
  // Zeroes, then OCNDA_Utilisateur, active for nothing, modifiable.
  void InitialiserArticle(TypeNiveauDAcquisition& AArticle) override;
  using TXiNiveauDAcquisition_Base::InitialiserArticle;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNiveauDAcquisition& AArticle) override;

  // The built-in level of that origin; 0 at once for OCNDA_Utilisateur.
  uint32_t NumeroNiveauDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine);
  uint32_t NumeroNiveauAcquis();
  // OCNDA_Utilisateur when ANumero designates no level.
  TypeOrigineCreationNiveauDAcquisition OrigineCreationDeNiveau(uint32_t ANumero) const;
  // The empty set when ANumero designates no level.
  TypeChoixValidationCompetence GetActifPour(uint32_t ANumero) const;
  bool EstActifPourEvaluation(uint32_t ANumero) const;
  bool EstActifPourItem(uint32_t ANumero) const;
  bool EstActifPourCompetence(uint32_t ANumero) const;
  // The level is the built-in "Expert" or "Acquis".
  bool EstAcquis(uint32_t ANumero) const;
  // The level is one given to a result, so that the result's date means
  // something: not "absent" nor "not assessed"; false for no level.
  bool EstNiveauDate(uint32_t ANumero) const;
  // Empty when ANumero designates no level.
  Chaine LibelleNiveau(uint32_t ANumero) const;
  Chaine AbreviationNiveau(uint32_t ANumero) const;
  // Every level by ascending Ordre.
  TCardinalDynArray GetNumerosNiveauxParOrdre();
};
