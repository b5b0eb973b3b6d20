#include "domain/VlmFamilleGenerique.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "platform/Chaines.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

namespace {

TXiFamilleGenerique* Familles() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiFamilleGenerique() : nullptr;
}

}  // namespace

uint32_t TFamilleGenerique::GetArticleNumero(const TypeFamilleGenerique& AFamille) {
  TXiFamilleGenerique* familles = Familles();
  if (familles == nullptr) return 0;
  // The unique key is the kind, the label without case and the teacher.
  const Chaine libelle = AnsiUpperCase(AFamille.Libelle);
  for (const uint32_t numero : *familles) {
    TypeFamilleGenerique famille;
    if (familles->TryLireArticle(numero, famille) && famille.Genre == AFamille.Genre &&
        famille.NumeroProfesseur == AFamille.NumeroProfesseur && AnsiUpperCase(famille.Libelle) == libelle)
      return numero;
  }
  return 0;
}

void TFamilleGenerique::GetListeArticlesDeGenrePourProfesseur(uint8_t AGenre, uint32_t AProfesseur,
                                                              TypeListeCardinal& AListe, bool AAvecCommunes) {
  AListe = TypeListeCardinal();
  TXiFamilleGenerique* familles = Familles();
  if (familles == nullptr) return;
  for (const uint32_t numero : *familles) {
    TypeFamilleGenerique famille;
    if (!familles->TryLireArticle(numero, famille) || static_cast<uint8_t>(famille.Genre) != AGenre) continue;
    if (famille.NumeroProfesseur == AProfesseur || (AAvecCommunes && famille.NumeroProfesseur == 0))
      AListe.Ajouter(numero);
  }
}
