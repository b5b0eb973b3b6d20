#pragma once
// The business sectors of the orientation specialities. Five sectors are
// built in, each held by at most one row and found by its origin; unlike
// most built-in rows they may be modified and deleted. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationSecteurDActivite : uint8_t {
  OCSDA_Utilisateur,
  OCSDA_Expl_EnsAgricole,
  OCSDA_Expl_EnsGeneral,
  OCSDA_Expl_EnsTechHotelier,
  OCSDA_Expl_EnsTechIndustriel,
  OCSDA_Expl_EnsTechTertiaire
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationSecteurDActivite, u"OCSDA_Utilisateur", u"OCSDA_Expl_EnsAgricole",
                        u"OCSDA_Expl_EnsGeneral", u"OCSDA_Expl_EnsTechHotelier", u"OCSDA_Expl_EnsTechIndustriel",
                        u"OCSDA_Expl_EnsTechTertiaire");

struct TypeSecteurDActivite {
  uint32_t Ident;
  TypeOrigineCreationSecteurDActivite OrigineCreation;
  Chaine Libelle;
  // Rank in displayed lists.
  uint32_t Ordre;
};
MK_TYPEINFO_RECORD(TypeSecteurDActivite, MK_CHAMP(TypeSecteurDActivite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSecteurDActivite, OrigineCreation, &TypeInfo_TypeOrigineCreationSecteurDActivite),
                   MK_CHAMP(TypeSecteurDActivite, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeSecteurDActivite, Ordre, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSecteurDActivite);

class TXiSecteurDActivite_Base : public TXiClientServeur<TypeSecteurDActivite> {
  MK_CLASSE(TXiSecteurDActivite_Base);

 public:
  TXiSecteurDActivite_Base();

  // Class of a record in index 3: unique for a built-in origin, out otherwise.
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeSecteurDActivite& AArticle) = 0;

  // The sector of that built-in origin, 0 when none; always 0 for
  // OCSDA_Utilisateur (user sectors are out of the origin index).
  uint32_t NumeroDOrigineCreation(TypeOrigineCreationSecteurDActivite AOrigine);

  TIndexComparaison<TypeSecteurDActivite>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypeSecteurDActivite>* FIndexOrdreLibelle;     // 2
  TIndexComparaison<TypeSecteurDActivite>* FIndexOrigineCreation;  // 3, conditional
};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
  MK_CLASSE(TXiSecteurDActivite);

 public:
  TXiSecteurDActivite();

  TypeModeIndexation FiltreIndexConditionnel(const TypeSecteurDActivite& AArticle) override;

  // The built-in origin a label stands for (trimmed, compared without regard
  // to case with the translated built-in labels); OCSDA_Utilisateur when none.
  // For stored rows of old formats, which have no origin.
  static TypeOrigineCreationSecteurDActivite OrigineCreationDeLibelle(const Chaine& ALibelle);
};
