#pragma once
// The categories of course contents: six built-in ones (unique in the
// conditional index on "OrigineCreation"; made by the storage layer, never
// changed nor deleted) and those the users create. Names are unique.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/Type_OrigineCreationCategorieCahierDeTexte.h"

struct TypeCategorieCahierDeTexte {
  uint32_t Ident;
  TypeOrigineCreationCategorieCahierDeTexte OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeCategorieCahierDeTexte, MK_CHAMP(TypeCategorieCahierDeTexte, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCategorieCahierDeTexte, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationCategorieCahierDeTexte),
                   MK_CHAMP(TypeCategorieCahierDeTexte, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCategorieCahierDeTexte);

class TXiCategorieCahierDeTexte_Base : public TXiClientServeur<TypeCategorieCahierDeTexte> {
  MK_CLASSE(TXiCategorieCahierDeTexte_Base);

 public:
  TXiCategorieCahierDeTexte_Base();

  // modeUnique for OCCCDT_Pre_Cours to OCCCDT_Pre_TP.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeCategorieCahierDeTexte& AArticle) = 0;

  TIndexComparaison<TypeCategorieCahierDeTexte>* FIndexOrigineCreation;  // conditional: built-in rows
  TIndexComparaison<TypeCategorieCahierDeTexte>* FIndexLibelle;          // unique
};

class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
  MK_CLASSE(TXiCategorieCahierDeTexte);

 public:
  TXiCategorieCahierDeTexte();

  // Only an existing category created by a user.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeCategorieCahierDeTexte& AArticle) override;

  // The built-in origin a name stands for (trimmed of characters below the
  // space, compared without regard to case); OCCCDT_Utilisateur for any
  // other name. For categories stored before origins existed.
  static TypeOrigineCreationCategorieCahierDeTexte OrigineCreationDeLibelle(const Chaine& ALibelle);
};
