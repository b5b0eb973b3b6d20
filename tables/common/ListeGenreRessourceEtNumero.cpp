#include "tables/common/ListeGenreRessourceEtNumero.h"

#include "foundation/ComparaisonElements.h"

template <>
struct TComparaisonElements<TypeGenreRessourceEtNumero> {
  static bool Egal(const TypeGenreRessourceEtNumero& A1, const TypeGenreRessourceEtNumero& A2) noexcept {
    return GenreRessourceEtNumeroEgaux(A1, A2);
  }
  static int32_t Comparer(const TypeGenreRessourceEtNumero& A1, const TypeGenreRessourceEtNumero& A2) noexcept {
    if (GenreRessourceEtNumeroInferieur(A1, A2)) return -1;
    return GenreRessourceEtNumeroEgaux(A1, A2) ? 0 : 1;
  }
};

#include "foundation/TypeEnsembleImpl.h"
#include "foundation/TypeListeImpl.h"

template class TypeListe<TypeGenreRessourceEtNumero>;
template class TypeEnsemble<TypeGenreRessourceEtNumero>;

void TypeListeGenreRessourceEtNumero::Concatener(const TypeListeGenreRessourceEtNumero& AAutre,
                                                 TypeListeGenreRessourceEtNumero& AResultat) const {
  // The result shares this list's storage until it appends, which copies it;
  // AAutre may be this list or the result itself.
  const TypeListeGenreRessourceEtNumero autre = AAutre;
  AResultat = *this;
  AResultat.AjouterListe(autre);
}

void TypeEnsembleGenreRessourceEtNumero::Intersection(const TypeEnsembleGenreRessourceEtNumero& AAutre,
                                                      TypeEnsembleGenreRessourceEtNumero& AResultat) const {
  const TypeEnsembleGenreRessourceEtNumero autre = AAutre;
  AResultat = *this;
  AResultat.Intersection(autre);
}
