#pragma once
// The levels (school years): the seven built-in levels, first year of lower
// secondary to final year of upper secondary, and those users add, with what
// a family's orientation request and an orientation decision contain at
// each level. Labels are unique; the built-in levels are recognised by
// their origin (unique in the conditional index on "OrigineCreation") and
// may be neither modified nor deleted. The table also keeps the number of
// each built-in level as its initial-articles manager registers it (slots
// that follow the table's rollbacks and go back to 0 when it is cleared),
// and a display order: built-in levels by origin, then the others by label.
// Main thread only.
#include <cstdint>

#include "platform/Ensemble.h"
#include "tables/common/MethodesSetOf.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/NumerosArticlesReserves.h"

// Scoped: other enumerations of the school layer use the same value names.
enum class TypeOrigineCreationNiveau : uint8_t {
  OCN_Utilisateur,
  OCN_Pre_6EME,
  OCN_Pre_5EME,
  OCN_Pre_4EME,
  OCN_Pre_3EME,
  OCN_Pre_2ND,
  OCN_Pre_1ERE,
  OCN_Pre_TERMINALE
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationNiveau, u"OCN_Utilisateur", u"OCN_Pre_6EME", u"OCN_Pre_5EME",
                        u"OCN_Pre_4EME", u"OCN_Pre_3EME", u"OCN_Pre_2ND", u"OCN_Pre_1ERE", u"OCN_Pre_TERMINALE");

enum TypeOptionDemandeFamille : uint8_t {
  ODF_AvecSpecialite,
  ODF_AvecOptions,
  ODF_AvecEtablissementDAccueil,
  ODF_AvecCommentaireFamille,
  ODF_AvecAvisConseil
};
MK_TYPEINFO_ENUMERATION(TypeOptionDemandeFamille, u"ODF_AvecSpecialite", u"ODF_AvecOptions",
                        u"ODF_AvecEtablissementDAccueil", u"ODF_AvecCommentaireFamille", u"ODF_AvecAvisConseil");
using TypeOptionsDemandeFamille = TEnsemble<TypeOptionDemandeFamille, ODF_AvecSpecialite, ODF_AvecAvisConseil>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsDemandeFamille, &TypeInfo_TypeOptionDemandeFamille);

enum TypeOptionDecisionOrientation : uint8_t {
  ODO_AvecSpecialite,
  ODO_AvecOptions,
  ODO_AvecEtablissementDAcceuil,
  ODO_AvecCommentaireConseil
};
MK_TYPEINFO_ENUMERATION(TypeOptionDecisionOrientation, u"ODO_AvecSpecialite", u"ODO_AvecOptions",
                        u"ODO_AvecEtablissementDAcceuil", u"ODO_AvecCommentaireConseil");
using TypeOptionsDecisionOrientation =
    TEnsemble<TypeOptionDecisionOrientation, ODO_AvecSpecialite, ODO_AvecCommentaireConseil>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsDecisionOrientation, &TypeInfo_TypeOptionDecisionOrientation);

// The sets as their stored and sent 32-bit images (bits 0-4 and 0-3).
class TMethodesOptionsDemandeFamille
    : public TMethodesSetOf<TypeOptionsDemandeFamille, &TypeInfo_TypeOptionsDemandeFamille> {};
class TMethodesOptionsDecisionOrientation
    : public TMethodesSetOf<TypeOptionsDecisionOrientation, &TypeInfo_TypeOptionsDecisionOrientation> {};

struct TypeNiveau {
  uint32_t Ident;
  TypeOrigineCreationNiveau OrigineCreation;
  Chaine Libelle;
  Chaine TexteInformatif;
  Boolean PublierTexteInformatif;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  int32_t NombreMaxDemandeFamille;
};
MK_TYPEINFO_RECORD(TypeNiveau, MK_CHAMP(TypeNiveau, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNiveau, OrigineCreation, &TypeInfo_TypeOrigineCreationNiveau),
                   MK_CHAMP(TypeNiveau, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNiveau, TexteInformatif, &TypeInfo_String),
                   MK_CHAMP(TypeNiveau, PublierTexteInformatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNiveau, OptionsDemandeFamille, &TypeInfo_TypeOptionsDemandeFamille),
                   MK_CHAMP(TypeNiveau, OptionsDecisionOrientation, &TypeInfo_TypeOptionsDecisionOrientation),
                   MK_CHAMP(TypeNiveau, NombreMaxDemandeFamille, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeNiveau);

class TXiNiveau_Base : public TXiClientServeur<TypeNiveau> {
  MK_CLASSE(TXiNiveau_Base);

 public:
  TXiNiveau_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeNiveau& AArticle) = 0;
};

class TXiNiveau : public TXiNiveau_Base {
  MK_CLASSE(TXiNiveau);

 public:
  // Positions of the built-in levels (1 to 7) are their origins.
  static constexpr int32_t cNbNiveauxPredefinis = 7;

  TXiNiveau();

  // False for a built-in level (origin 1 to 7) and for a number that
  // designates no level.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then: every family-request option but the host establishment
  // and the council's opinion, every decision option.
  void InitialiserArticle(TypeNiveau& AArticle) override;
  using TXiNiveau_Base::InitialiserArticle;
  // modeUnique for the origins 1 to 7, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNiveau& AArticle) override;

  // ---- Finders (0 when none); labels compare as the label index does
  // (case ignored, accents kept)
  uint32_t NumeroNiveauDeLibelle(const Chaine& ALibelle);
  uint32_t GetNiveauSansLibelle();
  // 0 for an empty label.
  uint32_t NumeroNiveauDeLibelleNonVide(const Chaine& ALibelle);
  // The level of a built-in origin (1 to 7); 0 for any other origin.
  uint32_t NumeroNiveauDeOrigine(TypeOrigineCreationNiveau AOrigine);
  uint32_t GetNiveau6EME();
  uint32_t GetNiveau5EME();
  uint32_t GetNiveau4EME();
  uint32_t GetNiveau3EME();
  uint32_t GetNiveau2ND();
  uint32_t GetNiveau1ERE();
  uint32_t GetNiveauTERMINALE();
  // A level of lower secondary (6EME to 3EME), of upper secondary (2ND to
  // TERMINALE); False for 0 and for a number that designates no level.
  bool EstNiveauCollege(uint32_t ANumero);
  bool EstNiveauLycee(uint32_t ANumero);

  // ---- The registered built-in levels
  // The first position (1 to 7) whose registered number is ANumero, 0 when none.
  uint8_t RangNiveauPredefini(uint32_t ANumero) const;
  // Called by the initial-articles manager; a position outside 1 to 7
  // raises ERangeError.
  void SetNumeroNiveauPredefini(int32_t APosition, uint32_t ANumero);
  // The registered built-in level named by a code: "6", "5", "4", "3", "2",
  // "1" or "T" first, or "SEC" (seconde) at the start; 0 otherwise.
  uint32_t NumeroNiveauDeCode(const Chaine& ACode) const;
  // The level's label (empty when the number designates no level); with
  // AAvecRang and a registered built-in level, followed by " (" its
  // position ")".
  void GetLibelleNiveau(uint32_t ANumero, bool AAvecRang, Chaine& ALibelle);

  TIndexComparaison<TypeNiveau>* FIndexLibelle;          // unique
  TIndexComparaison<TypeNiveau>* FIndexOrigineCreation;  // conditional: built-in levels
  // Slots 0 to 6 hold the positions 1 to 7. Owned by the table (a hook).
  TNumerosArticlesReserves* FNumerosNiveauxPredefinis;
  // Non-unique, by the display order above.
  TIndexComparaison_* FIndexOrdreAffichage;
};
