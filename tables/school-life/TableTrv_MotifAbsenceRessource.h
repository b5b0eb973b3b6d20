#pragma once
// The reasons of resource absences: for each kind of resource, the status
// that an absence for this reason gives (administrative, personal,
// accompanying, pupil absence), a colour, a unique label and the category of
// the DEP statistics. Fifteen reasons are built in (unique in the
// conditional index on "OrigineCreation"); they may be modified but never
// deleted. The table keeps the number of each built-in reason as the
// initial-row manager registers it (16 slots, one per origin, following the
// table's rollbacks, back to 0 when the table is cleared). Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TNumerosArticlesReserves;

// Scoped: "Personnel" and "Administratif" name other things in the school
// layer.
enum class TypeStatutMotif : uint8_t { SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve };
MK_TYPEINFO_ENUMERATION(TypeStatutMotif, u"SMAucun", u"Administratif", u"Personnel", u"Accompagnateur",
                        u"AbsEleve");

// One status per TypeGenreRessource: five bytes.
using TypeTableauStatutsMotifs = std::array<TypeStatutMotif, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauStatutsMotifs, &TypeInfo_TypeStatutMotif, &TypeInfo_TypeGenreRessource);
static_assert(sizeof(TypeTableauStatutsMotifs) == 5);

enum TypeStatutDEP : uint8_t { depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle };
MK_TYPEINFO_ENUMERATION(TypeStatutDEP, u"depAucun", u"depFormationContinue", u"depSystemeEducatif",
                        u"depRaisonIndividuelle");

enum TypeOrigineCreationMotifAbsenceRessource : uint8_t {
  OCMAR_Utilisateur,
  OCMAR_Pre_Maladie,
  OCMAR_Pre_GardeEnfant,
  OCMAR_Pre_EvenementFamilial,
  OCMAR_Pre_ConvenancePersonnel,
  OCMAR_Pre_Examens,
  OCMAR_Pre_Autres,
  OCMAR_Pre_FormationEtConcours,
  OCMAR_Pre_Syndicat,
  OCMAR_Pre_FunctionsElectives,
  OCMAR_Pre_ReunionsInternes,
  OCMAR_Pre_SortiePedagogique,
  OCMAR_Pre_ActiviteSportive,
  OCMAR_Pre_ActiviteCulturelle,
  OCMAR_Pre_Metierama,
  OCMAR_Pre_Stage
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMotifAbsenceRessource, u"OCMAR_Utilisateur", u"OCMAR_Pre_Maladie",
                        u"OCMAR_Pre_GardeEnfant", u"OCMAR_Pre_EvenementFamilial", u"OCMAR_Pre_ConvenancePersonnel",
                        u"OCMAR_Pre_Examens", u"OCMAR_Pre_Autres", u"OCMAR_Pre_FormationEtConcours",
                        u"OCMAR_Pre_Syndicat", u"OCMAR_Pre_FunctionsElectives", u"OCMAR_Pre_ReunionsInternes",
                        u"OCMAR_Pre_SortiePedagogique", u"OCMAR_Pre_ActiviteSportive", u"OCMAR_Pre_ActiviteCulturelle",
                        u"OCMAR_Pre_Metierama", u"OCMAR_Pre_Stage");

struct TypeMotifAbsenceRessource {
  uint32_t Ident;
  TypeOrigineCreationMotifAbsenceRessource OrigineCreation;
  int32_t CouleurMotif;
  TypeTableauStatutsMotifs StatutMotif;
  Chaine Libelle;
  TypeStatutDEP StatutDEP;
};
MK_TYPEINFO_RECORD(TypeMotifAbsenceRessource, MK_CHAMP(TypeMotifAbsenceRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMotifAbsenceRessource, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationMotifAbsenceRessource),
                   MK_CHAMP(TypeMotifAbsenceRessource, CouleurMotif, &TypeInfo_Integer),
                   MK_CHAMP(TypeMotifAbsenceRessource, StatutMotif, &TypeInfo_TypeTableauStatutsMotifs),
                   MK_CHAMP(TypeMotifAbsenceRessource, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMotifAbsenceRessource, StatutDEP, &TypeInfo_TypeStatutDEP));
MK_DECLARER_ARTICLE(TypeMotifAbsenceRessource);

class TXiMotifAbsenceRessource_Base : public TXiClientServeur<TypeMotifAbsenceRessource> {
  MK_CLASSE(TXiMotifAbsenceRessource_Base);

 public:
  TXiMotifAbsenceRessource_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeMotifAbsenceRessource& AArticle) = 0;

  TIndexComparaison<TypeMotifAbsenceRessource>* FIndexLibelle;          // unique
  TIndexComparaison<TypeMotifAbsenceRessource>* FIndexOrigineCreation;  // conditional: built-in reasons
};

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
  MK_CLASSE(TXiMotifAbsenceRessource);

 public:
  static constexpr int32_t cNbOrigines = 16;

  TXiMotifAbsenceRessource();

  // modeUnique for the fifteen built-in origins, modeNonIndexe for the
  // school's own reasons.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMotifAbsenceRessource& AArticle) override;
  // A built-in reason cannot be deleted; every reason may be modified.
  bool EstSupprimable(uint32_t ANumero) override;

  // The registered number of a built-in reason (0 until registered).
  uint32_t NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine) const;
  // Called by the initial-row manager; an origin outside the enumeration
  // raises ERangeError.
  void SetNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero);
  // The reason exists and is built in.
  bool EstMotifPredefini(uint32_t ANumero);
  // The reason's status for that kind of resource; SMAucun when the reason
  // does not exist.
  TypeStatutMotif StatutMotifPourGenre(uint32_t ANumero, TypeGenreRessource AGenre);

  // Owned by the table (a hook).
  TNumerosArticlesReserves* FNumerosMotifsPredefinis;
};
