#include "tables/forecast/TableTrv_SecteurDActivite.h"

#include "platform/Chaines.h"
#include "platform/Ressources.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiSecteurDActivite_Base, TXiClientServeur<TypeSecteurDActivite>, nullptr)
MK_DEFINIR_CLASSE(TXiSecteurDActivite, TXiSecteurDActivite_Base, nullptr)

TXiSecteurDActivite_Base::TXiSecteurDActivite_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiSecteurDActivite_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

uint32_t TXiSecteurDActivite_Base::NumeroDOrigineCreation(TypeOrigineCreationSecteurDActivite AOrigine) {
  // The filter decides: an origin outside the index finds nothing.
  TypeSecteurDActivite sonde;
  InitialiserArticle(sonde);
  sonde.OrigineCreation = AOrigine;
  if (FiltreIndexConditionnel(sonde) != modeUnique) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

TXiSecteurDActivite::TXiSecteurDActivite() = default;

TypeModeIndexation TXiSecteurDActivite::FiltreIndexConditionnel(const TypeSecteurDActivite& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCSDA_Expl_EnsAgricole, OCSDA_Expl_EnsTechTertiaire);
}

TypeOrigineCreationSecteurDActivite TXiSecteurDActivite::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  static const struct {
    const TResourceString* Libelle;
    TypeOrigineCreationSecteurDActivite Origine;
  } cLibelles[] = {{&rsSecteurDActiviteEnsAgricole, OCSDA_Expl_EnsAgricole},
                   {&rsSecteurDActiviteEnsGeneral, OCSDA_Expl_EnsGeneral},
                   {&rsSecteurDActiviteEnsTechHotelier, OCSDA_Expl_EnsTechHotelier},
                   {&rsSecteurDActiviteEnsTechIndustriel, OCSDA_Expl_EnsTechIndustriel},
                   {&rsSecteurDActiviteEnsTechTertiaire, OCSDA_Expl_EnsTechTertiaire}};
  const Chaine libelle = Trim(ALibelle);
  for (const auto& l : cLibelles)
    if (AnsiSameText(libelle, LoadResString(*l.Libelle))) return l.Origine;
  return OCSDA_Utilisateur;
}
