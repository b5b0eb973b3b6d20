#pragma once
// The course labels: the short tags that the published timetable shows on a
// course (cancelled, moved, replacement, absent teacher...), with the text
// shown to each kind of resource. A reason names one label; each built-in
// origin has at most one label. The initial-row manager protects the
// built-in labels, which may then be modified but not deleted; the
// protection follows the table's transactions. Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_EtiquetteCours.h"

class TEnsembleNumerosArticles;
enum class TypeStatutMotif : uint8_t;

// One text per TypeGenreRessource.
using TypeLibellesEtiquettesParGenre = std::array<Chaine, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLibellesEtiquettesParGenre, &TypeInfo_String, &TypeInfo_TypeGenreRessource);

struct TypeEtiquetteCours {
  uint32_t Ident;
  TypeOrigineCreationEtiquetteCours OrigineCreation;
  Chaine Raison;  // unique
  Chaine Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
MK_TYPEINFO_RECORD(TypeEtiquetteCours, MK_CHAMP(TypeEtiquetteCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEtiquetteCours, OrigineCreation, &TypeInfo_TypeOrigineCreationEtiquetteCours),
                   MK_CHAMP(TypeEtiquetteCours, Raison, &TypeInfo_String),
                   MK_CHAMP(TypeEtiquetteCours, Code, &TypeInfo_String),
                   MK_CHAMP(TypeEtiquetteCours, Libelles, &TypeInfo_TypeLibellesEtiquettesParGenre));
MK_DECLARER_ARTICLE(TypeEtiquetteCours);

class TXiEtiquetteCours_Base : public TXiClientServeur<TypeEtiquetteCours> {
  MK_CLASSE(TXiEtiquetteCours_Base);

 public:
  TXiEtiquetteCours_Base();

  // modeUnique for the built-in origins, user labels left out.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeEtiquetteCours& AArticle) = 0;

  TIndexComparaison<TypeEtiquetteCours>* FIndexRaison;            // 1, unique
  TIndexComparaison<TypeEtiquetteCours>* FIndexOrigineCreation;   // 2, conditional
};

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
  MK_CLASSE(TXiEtiquetteCours);

 public:
  TXiEtiquetteCours();
  ~TXiEtiquetteCours() override;

  void InitialiserArticle(TypeEtiquetteCours& AArticle) override;
  using TXiEtiquetteCours_Base::InitialiserArticle;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeEtiquetteCours& AArticle) override;

  // The label of that reason (as the reason index compares), 0 when none.
  uint32_t NumeroEtiquetteDeRaison(const Chaine& ARaison);
  // With ASansAccents, the label at the place of the reason turned into
  // ASCII, when its reason equals ARaison ignoring case, diacritics and
  // surrounding blanks; else NumeroEtiquetteDeRaison.
  uint32_t NumeroEtiquetteDeRaisonSansAccents(const Chaine& ARaison, bool ASansAccents);
  // The first label of that origin in the conditional index, 0 when none.
  uint32_t NumeroEtiquetteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine);
  // Empty when the label does not exist.
  void RaisonEtiquette(uint32_t ANumero, Chaine& ARaison);
  // Empty for OCEC_Utilisateur (no search).
  void RaisonEtiquetteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine, Chaine& ARaison);
  // The label's text for that kind of resource; empty when the label does
  // not exist or the kind is out of range.
  void LibelleEtiquettePourGenre(uint32_t ANumero, TypeGenreRessource AGenre, Chaine& ALibelle);
  // Empty for OCEC_Utilisateur (no search).
  void LibelleEtiquetteDOriginePourGenre(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre,
                                         Chaine& ALibelle);
  // The built-in label that stands for a resource absence whose reason has
  // that status.
  static TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeStatutMotif(TypeStatutMotif AStatut);
  // True when the number was not protected yet.
  bool AjouterEtiquetteProtegee(uint32_t ANumero);
  bool EstEtiquetteProtegee(uint32_t ANumero) const;

  TEnsembleNumerosArticles* FEtiquettesProtegees;  // owned by the table
};
