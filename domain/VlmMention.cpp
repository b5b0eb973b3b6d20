#include "domain/VlmMention.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "tables/marks/TableTrv_Mention.h"

namespace {

TXiMention* TableMentions() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiMention() : nullptr;
}

}  // namespace

TypeListeCardinal TMention::GetListeMentions() {
  TypeListeCardinal mentions;
  if (TXiMention* table = TableMentions())
    for (const uint32_t numero : *table) mentions.Ajouter(numero);
  return mentions;
}

namespace VlmMention {

Chaine StrLibelle(uint32_t ANumero) {
  TXiMention* table = TableMentions();
  TypeMention mention;
  return table != nullptr && table->TryLireArticle(ANumero, mention) ? mention.Libelle : Chaine();
}

Chaine StrLibelleCourant() { return StrLibelle(OutilsCurseur::NumeroCourant(TableMentions())); }

}  // namespace VlmMention
