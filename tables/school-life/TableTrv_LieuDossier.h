#pragma once
// The places of incident files (and of the punishments' slots): a kind
// (internship follow-up or school life) and a name unique within the kind,
// with nine built-in example places, each at most once, which the school may
// change or delete. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationLieuDossier : uint8_t {
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationLieuDossier, u"OCLD_Utilisateur", u"OCLD_Expl_VieScolaire_Etablissement",
                        u"OCLD_Expl_VieScolaire_CoursRecreation", u"OCLD_Expl_VieScolaire_SalleClasse",
                        u"OCLD_Expl_VieScolaire_Gymnase", u"OCLD_Expl_VieScolaire_SalleRetenue",
                        u"OCLD_Expl_VieScolaire_Maison", u"OCLD_Expl_Stage_College", u"OCLD_Expl_Stage_Lycee",
                        u"OCLD_Expl_Stage_Entreprise");

enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_VieScolaire };
MK_TYPEINFO_ENUMERATION(TypeGenreLieuDossier, u"LD_Stage", u"LD_VieScolaire");

struct TypeLieuDossier {
  uint32_t Ident;
  TypeOrigineCreationLieuDossier OrigineCreation;
  TypeGenreLieuDossier GenreLieu;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeLieuDossier, MK_CHAMP(TypeLieuDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLieuDossier, OrigineCreation, &TypeInfo_TypeOrigineCreationLieuDossier),
                   MK_CHAMP(TypeLieuDossier, GenreLieu, &TypeInfo_TypeGenreLieuDossier),
                   MK_CHAMP(TypeLieuDossier, Nom, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeLieuDossier);

class TXiLieuDossier_Base : public TXiClientServeur<TypeLieuDossier> {
  MK_CLASSE(TXiLieuDossier_Base);

 public:
  TXiLieuDossier_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeLieuDossier& AArticle) = 0;

  TIndexComparaison<TypeLieuDossier>* FIndexGenreNom;         // unique
  TIndexComparaison<TypeLieuDossier>* FIndexOrigineCreation;  // conditional: built-in places
};

class TXiLieuDossier : public TXiLieuDossier_Base {
  MK_CLASSE(TXiLieuDossier);

 public:
  TXiLieuDossier();

  // modeUnique for the nine built-in places, modeNonIndexe for the school's
  // own.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeLieuDossier& AArticle) override;

  // The places of that kind, in name order.
  TCardinalDynArray NumerosLieuxDeGenre(TypeGenreLieuDossier AGenreLieu);
};
