#include "ui/kit/ParametrageOptions.h"

#include <algorithm>

#include "platform/Chaines.h"
#include "shell/OptionsWrapper.h"
#include "ui/kit/Controles.h"

namespace ParametrageOptions {

namespace {

const std::vector<int32_t> kLargeursDepart = {150, 250, 70, 120};

}  // namespace

std::vector<int32_t>& LargeursColonnes() {
  static std::vector<int32_t> largeurs = kLargeursDepart;
  return largeurs;
}

void ReinitialiserLargeursColonnes() { LargeursColonnes() = kLargeursDepart; }

Chaine TexteOption(const TOptionsWrapper& AWrapper, int32_t AColonne, int32_t AOption) {
  switch (AColonne) {
    case 0:
      return AWrapper.GetNomOptionNumero(AOption);
    case 1:
      return AWrapper.GetDescriptionOptionNumero(AOption);
    case 2:
      return AWrapper.GetTypeOptionNumero(AOption);
    default:
      return AWrapper.GetValeurOptionNumero(AOption);
  }
}

int32_t LargeurTextesColonne(const TOptionsWrapper& AWrapper, int32_t AColonne, const TFont& APolice) {
  TFont gras = APolice;
  gras.Style.Inclure(fsBold);
  int32_t largeur = 0;
  for (int32_t option = 0; option < AWrapper.GetNbOptions(); ++option)
    largeur = std::max(largeur, LargeurTexte(AWrapper.EstValeurParDefautOptionNumero(option) ? APolice : gras,
                                             TexteOption(AWrapper, AColonne, option)));
  return largeur;
}

int32_t LigneSaisie(const TOptionsWrapper& AWrapper, const Chaine& ATexte) {
  const int32_t nombre = AWrapper.GetNbOptions();
  for (int32_t i = 0; i < nombre; ++i)
    if (CompareText(AWrapper.GetNomOptionNumero(i), ATexte) >= 0) return i + 1;
  return nombre + 1;
}

void EditerLigne(TOptionsWrapper& AWrapper, int32_t ALigne, void* AParent, bool AModeDirect) {
  const int32_t option = OptionDeLigne(ALigne);
  if (option < 0 || option >= AWrapper.GetNbOptions()) return;
  AWrapper.EditerOptionNumero(option, AParent);
  if (AModeDirect) AWrapper.Valider();
}

void ValeursParDefaut(TOptionsWrapper& AWrapper, bool AModeDirect) {
  for (int32_t i = 0; i < AWrapper.GetNbOptions(); ++i) AWrapper.AffecterValeurParDefautAOptionNumero(i);
  if (AModeDirect) AWrapper.Valider();
}

void ValeursParDefautLignes(TOptionsWrapper& AWrapper, const std::vector<int32_t>& ALignes, bool AModeDirect) {
  const int32_t nombre = AWrapper.GetNbOptions();
  for (const int32_t ligne : ALignes) {
    const int32_t option = OptionDeLigne(ligne);
    if (option >= 0 && option < nombre) AWrapper.AffecterValeurParDefautAOptionNumero(option);
  }
  if (AModeDirect) AWrapper.Valider();
}

}  // namespace ParametrageOptions
