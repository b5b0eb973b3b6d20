#pragma once
// The objects of incident files (what a file is about): a category, a label
// unique within the category, whether facts of this object call for a file,
// and a display colour (white for a new object). Nineteen objects are built
// in, each at most once; one of them, the sending of a letter of an
// internship follow-up, is protected: its number, registered by the
// initial-row manager and forgotten when the table is cleared, can be neither
// modified nor deleted. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_GenreCategorieDossier.h"
#include "tables/school-life/Type_OrigineCreationObjetDossier.h"

struct TypeObjetDossier {
  uint32_t Ident;
  TypeOrigineCreationObjetDossier OrigineCreation;
  TypeGenreCategorieDossier GenreCategorieDossier;
  Chaine Libelle;
  Boolean DossierObligatoire;
  // A colour (TColor): 0x00BBGGRR.
  int32_t Couleur;
};
MK_TYPEINFO_RECORD(TypeObjetDossier, MK_CHAMP(TypeObjetDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeObjetDossier, OrigineCreation, &TypeInfo_TypeOrigineCreationObjetDossier),
                   MK_CHAMP(TypeObjetDossier, GenreCategorieDossier, &TypeInfo_TypeGenreCategorieDossier),
                   MK_CHAMP(TypeObjetDossier, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeObjetDossier, DossierObligatoire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeObjetDossier, Couleur, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeObjetDossier);

class TXiObjetDossier_Base : public TXiClientServeur<TypeObjetDossier> {
  MK_CLASSE(TXiObjetDossier_Base);

 public:
  TXiObjetDossier_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeObjetDossier& AArticle) = 0;

  TIndexComparaison<TypeObjetDossier>* FIndexCategorieLibelle;  // unique
  TIndexComparaison<TypeObjetDossier>* FIndexOrigineCreation;   // conditional: built-in objects
};

class TXiObjetDossier : public TXiObjetDossier_Base {
  MK_CLASSE(TXiObjetDossier);

 public:
  // White: red, green and blue all 255.
  static constexpr int32_t cCouleurBlanche = 0x00FFFFFF;

  TXiObjetDossier();

  // modeUnique for the nineteen built-in objects, modeNonIndexe for the
  // school's own.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeObjetDossier& AArticle) override;
  // Zeroes, then white.
  void InitialiserArticle(TypeObjetDossier& AArticle) override;
  using TXiObjetDossier_Base::InitialiserArticle;
  // Both refuse the protected letter-sending object, and only it.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Forgets the protected object too.
  void Vider() override;

  // The objects of that category, in label order.
  TCardinalDynArray NumerosObjetsDeCategorie(TypeGenreCategorieDossier AGenreCategorieDossier);
  // The object exists and facts of it call for a file.
  bool EstDossierObligatoire(uint32_t ANumero);

  // The built-in letter-sending object (0 until registered).
  uint32_t NumeroObjetEnvoiCourrier() const { return FNumeroObjetEnvoiCourrier; }
  // Called by the initial-row manager.
  void SetNumeroObjetEnvoiCourrier(uint32_t ANumero) { FNumeroObjetEnvoiCourrier = ANumero; }

 private:
  uint32_t FNumeroObjetEnvoiCourrier = 0;
};
