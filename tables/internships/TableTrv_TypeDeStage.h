#pragma once
// The kinds of internship. Three built-in types ("Domaine professionnel",
// "Ouvrier", "En entreprise": unique in the conditional index on
// "OrigineCreation") are made by the storage layer, which hands their
// numbers to the table: those numbers may be neither modified nor deleted,
// and "En entreprise" is the default type of new sessions. Names are unique.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/internships/Type_OrigineCreationTypeDeStage.h"

class TArticlesProteges;
class TNumerosArticlesReserves;

struct TypeTypeDeStage {
  uint32_t Ident;
  TypeOrigineCreationTypeDeStage OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeTypeDeStage, MK_CHAMP(TypeTypeDeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeTypeDeStage, OrigineCreation, &TypeInfo_TypeOrigineCreationTypeDeStage),
                   MK_CHAMP(TypeTypeDeStage, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeTypeDeStage);

class TXiTypeDeStage_Base : public TXiClientServeur<TypeTypeDeStage> {
  MK_CLASSE(TXiTypeDeStage_Base);

 public:
  TXiTypeDeStage_Base();

  // modeUnique for the built-in types, modeNonIndexe for the users' ones.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeTypeDeStage& AArticle) = 0;

  TIndexComparaison<TypeTypeDeStage>* FIndexLibelle;          // unique
  TIndexComparaison<TypeTypeDeStage>* FIndexOrigineCreation;  // conditional: built-in rows
};

class TXiTypeDeStage : public TXiTypeDeStage_Base {
  MK_CLASSE(TXiTypeDeStage);

 public:
  TXiTypeDeStage();

  // True unless the number is a protected type (so True for a missing one).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeTypeDeStage& AArticle) override;

  // Protects a built-in type; True when it was not protected yet. Neither
  // this nor the number below follows rollbacks; clearing the table
  // empties both.
  bool AjouterTypePredefini(uint32_t ANumero);
  // The built-in type "En entreprise", 0 until the storage layer sets it.
  uint32_t NumeroTypeDeStageEnEntreprise() const;
  void SetNumeroTypeDeStageEnEntreprise(uint32_t ANumero);

  // The built-in origin a name stands for (trimmed of characters below the
  // space, compared without regard to case); OCTDS_Utilisateur for any
  // other name. For types stored before origins existed.
  static TypeOrigineCreationTypeDeStage OrigineCreationDeLibelle(const Chaine& ALibelle);

 private:
  TArticlesProteges* FTypesPredefinis;            // owned by the table (a hook)
  TNumerosArticlesReserves* FNumeroEnEntreprise;  // owned by the table (a hook)
};
