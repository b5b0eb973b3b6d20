#include "tables/structure/TableTrv_Famille.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiFamille, TXiClientServeur<TypeFamille>, nullptr)

TXiFamille::TXiFamille() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

uint32_t TXiFamille::NumeroDeNom(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

TypeGenresFamille TXiFamille::GenresDeFamille(uint32_t ANumeroFamille) const {
  // Readers of old stored links take a missing family for one of no kind,
  // not for one of every kind.
  const TypeFamille* famille = RecordSiExiste(*this, ANumeroFamille);
  return famille != nullptr ? famille->GenresFamille : TypeGenresFamille{FAM_Aucun};
}

bool TXiFamille::EstGenreDeFamille(uint32_t ANumeroFamille, TypeGenreFamille AGenre) const {
  const TypeFamille* famille = RecordSiExiste(*this, ANumeroFamille);
  return famille != nullptr && famille->GenresFamille.Contient(AGenre);
}
