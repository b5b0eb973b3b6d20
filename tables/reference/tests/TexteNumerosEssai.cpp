#include "tables/reference/tests/TexteNumerosEssai.h"

std::string TexteNumerosEssai(const TypeListeCardinal& AListe) {
  std::string texte = "[";
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(AListe.Element(i));
  }
  return texte + "]";
}

std::string TexteNumerosEssai(std::initializer_list<uint32_t> ANumeros) {
  TypeListeCardinal liste;
  for (uint32_t numero : ANumeros) liste.Ajouter(numero);
  return TexteNumerosEssai(liste);
}

std::string TexteNumerosEssai(const TypeEnsembleCardinal& AEnsemble) {
  TypeListeCardinal liste;
  liste.Assigner(AEnsemble.VersTableau());
  return TexteNumerosEssai(liste);
}

std::string TexteNumerosIndexEssai(TIndexXi* AIndex) {
  TDynArray<uint32_t> numeros;
  AIndex->GetNumeros(numeros);
  TypeListeCardinal liste;
  liste.Assigner(numeros);
  return TexteNumerosEssai(liste);
}
