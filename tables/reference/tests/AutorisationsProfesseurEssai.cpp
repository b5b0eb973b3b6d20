#include "tables/reference/tests/AutorisationsProfesseurEssai.h"

#include "platform/Texte.h"

namespace {

void Collecter(const TTypeInfo* AType, const uint8_t* ADonnees, const std::string& APrefixe, bool AVrais,
               std::string& ATexte) {
  for (int32_t i = 0; i < AType->NombreChamps; ++i) {
    const TChampTypeInfo& champ = AType->Champs[i];
    const std::string nom = APrefixe + VersUtf8(champ.Nom);
    const uint8_t* valeur = ADonnees + champ.Offset;
    if (champ.Type->Kind == tkRecord) {
      Collecter(champ.Type, valeur, nom + ".", AVrais, ATexte);
      continue;
    }
    std::string element;
    if (champ.Type->Taille == 1) {
      if ((*valeur != 0) == AVrais) element = nom;
    } else {
      uint32_t nombre;
      std::memcpy(&nombre, valeur, sizeof nombre);
      if ((nombre != 0) == AVrais) element = AVrais ? nom + "=" + std::to_string(nombre) : nom;
    }
    if (!element.empty()) ATexte += (ATexte.empty() ? "" : " ") + element;
  }
}

}  // namespace

std::string ChampsVrais(const TTypeInfo* AType, const void* ADonnees) {
  std::string texte;
  Collecter(AType, static_cast<const uint8_t*>(ADonnees), "", true, texte);
  return texte;
}

std::string ChampsFaux(const TTypeInfo* AType, const void* ADonnees) {
  std::string texte;
  Collecter(AType, static_cast<const uint8_t*>(ADonnees), "", false, texte);
  return texte;
}
