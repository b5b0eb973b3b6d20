#pragma once
// The actors of incident files, who can be a file's victim or witness: a
// unique name, and three built-in example actors (the pupil, a teacher,
// another pupil), each at most once, which the school may change or delete.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationActeurDossier : uint8_t {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationActeurDossier, u"OCAD_Utilisateur", u"OCAD_Expl_LEleve",
                        u"OCAD_Expl_UnProfesseur", u"OCAD_Expl_UnAutreEleve");

struct TypeActeurDossier {
  uint32_t Ident;
  TypeOrigineCreationActeurDossier OrigineCreation;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeActeurDossier, MK_CHAMP(TypeActeurDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeActeurDossier, OrigineCreation, &TypeInfo_TypeOrigineCreationActeurDossier),
                   MK_CHAMP(TypeActeurDossier, Nom, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeActeurDossier);

class TXiActeurDossier_Base : public TXiClientServeur<TypeActeurDossier> {
  MK_CLASSE(TXiActeurDossier_Base);

 public:
  TXiActeurDossier_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeActeurDossier& AArticle) = 0;

  TIndexComparaison<TypeActeurDossier>* FIndexNom;              // unique
  TIndexComparaison<TypeActeurDossier>* FIndexOrigineCreation;  // conditional: built-in actors
};

class TXiActeurDossier : public TXiActeurDossier_Base {
  MK_CLASSE(TXiActeurDossier);

 public:
  TXiActeurDossier();

  // modeUnique for the three built-in actors, modeNonIndexe for the
  // school's own.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeActeurDossier& AArticle) override;
};
