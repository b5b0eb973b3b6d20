#include "datacore/tests/TablesEssai.h"

#include "platform/Texte.h"

MK_DEFINIR_CLASSE(TXiClasseT, TXiClientServeur<TypeClasseT>, nullptr)
MK_DEFINIR_CLASSE(TXiEleveT, TXiClientServeur<TypeEleveT>, nullptr)
MK_DEFINIR_CLASSE(TXiLienT, TXiClientServeur<TypeLienT>, nullptr)

TypeClasseT Classe(const char16_t* ANom, int32_t ARang) {
  // Articles created without the client/server operation keep this ident:
  // each record gets its own, so that the unique ident index accepts it.
  static uint32_t ident = 100000;
  return TypeClasseT{++ident, ANom, ARang};
}

TypeEleveT Eleve(const char16_t* ANom, const char16_t* APrenom, const char16_t* AVille, int32_t ACodePostal,
                 uint32_t ANumeroClasse, bool AActif) {
  static uint32_t ident = 100000;
  return TypeEleveT{++ident, ANom, APrenom, TypeAdresseT{AVille, ACodePostal}, ANumeroClasse, Boolean(AActif)};
}

std::string Liste(TOpenArray<uint32_t> ANumeros) {
  std::string texte = "[";
  for (int32_t i = 0; i < ANumeros.Length(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(ANumeros[i]);
  }
  return texte + "]";
}

std::string EtatXi(const TXi& AXi) {
  TDynArray<uint32_t> numeros;
  AXi.GetNumerosArticles(numeros);
  TDynArray<uint32_t> libres;
  AXi.NumerosLibres().Items(libres);
  return "articles=" + Liste(numeros) + " libres=" + Liste(libres);
}

std::string NumerosIndex(TIndexXi* AIndex) {
  TDynArray<uint32_t> numeros;
  AIndex->GetNumeros(numeros);
  return Liste(numeros);
}

std::string EtatIndex(const TIndexComparaison_& AIndex) {
  TDynArray<uint32_t> liste;
  AIndex.ListeTriee().Items(liste);
  TDynArray<uint32_t> attente;
  AIndex.EnAttente().Items(attente);
  return "liste=" + Liste(liste) + " attente=" + Liste(attente);
}

std::string Utf8(const Chaine& ATexte) { return VersUtf8(ATexte); }
