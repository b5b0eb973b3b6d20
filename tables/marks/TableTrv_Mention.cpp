#include "tables/marks/TableTrv_Mention.h"

#include "platform/Chaines.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiMention_Base, TXiClientServeur<TypeMention>, nullptr)
MK_DEFINIR_CLASSE(TXiMention, TXiMention_Base, nullptr)

TXiMention_Base::TXiMention_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation = DeclarerIndexConditionnel<&TXiMention_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

TXiMention::TXiMention() = default;

TypeModeIndexation TXiMention::FiltreIndexConditionnel(const TypeMention& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMent_Expl_Felicitations,
                                         OCMent_Expl_AvertissementDeConduite);
}

bool TXiMention::EstModifiable(uint32_t ANumero) { return ArticleExiste(ANumero); }

bool TXiMention::EstSupprimable(uint32_t ANumero) { return ArticleExiste(ANumero); }

TypeOrigineCreationMention TXiMention::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  static const struct {
    const TResourceString* Libelle;
    TypeOrigineCreationMention Origine;
  } cLibelles[] = {{&rsMentionFelicitations, OCMent_Expl_Felicitations},
                   {&rsMentionEncouragements, OCMent_Expl_Encouragements},
                   {&rsMentionAvertissementDeTravail, OCMent_Expl_AvertissementDeTravail},
                   {&rsMentionAvertissementDeConduite, OCMent_Expl_AvertissementDeConduite}};
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, LoadResString(*l.Libelle))) return l.Origine;
  return OCMent_Utilisateur;
}
